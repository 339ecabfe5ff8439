package sdk.zemrik;

// The host's payment service: every purchase succeeds, reported back from another thread.
public class PayManager {
    public static void pay(int a0) {
        GameUse.record("pay(" + a0 + ")");
        GameUse.later(() -> CallCPlusPlus.PayOkCallBack(a0));
    }

    public static void checkPayRestore() {
        GameUse.record("checkPayRestore()");
    }

    public static void recoveryPayRestore() {
        GameUse.record("recoveryPayRestore()");
    }

    public static void UseRedeemCode(String a0) {
        GameUse.record("UseRedeemCode(" + a0 + ")");
    }

    public static void TestInt(int a0) {
        GameUse.record("TestInt(" + a0 + ")");
    }
}
