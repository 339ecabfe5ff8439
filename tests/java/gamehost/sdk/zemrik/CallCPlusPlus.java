package sdk.zemrik;

// The native methods of the game library that the host calls.
public class CallCPlusPlus {
    public static native void PayOkCallBack(int payIndex);
    public static native void CheckLeakCallBack();
    public static native void PayFailedCallBack(int payIndex);
    public static native void PayFailedMsg(String message);
    public static native void PayRedeemCodeOkCallBack(int index);
    public static native void RedeemCodeFailedMsg(String message);
    public static native void gotosuccess();
    public static native void gotofail();
    public static native void addgold(int[] values);
    public static native void adddiamond();
    public static native void addexp();
    public static native void watchVideoCallback();
    public static native void closeInterstitialCallback();
    public static native void ClickedInterstitialCallback();
    public static native void CommonVideoCallback();
    public static native void evaluateCallback();
    public static native void showexit();
    public static native void closeexit();
    public static native void addPrizeLottery();
    public static native void openActivity();
    public static native void resetThanksGiving();
    public static native void resetChristmas();
    public static native void addRedPackage();
    public static native void testInterface();
    public static native void registerRealNameOk();
    public static native void NativeAdCallBack(String eventKey, String imageUrl, String iconUrl, String logoUrl,
                                               String title, String desc, String buttonText);
}
