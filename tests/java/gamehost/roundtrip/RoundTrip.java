package roundtrip;

import java.io.FileWriter;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;

import sdk.zemrik.CallCPlusPlus;
import sdk.zemrik.GameUse;

// Loads the game library into this VM as the host application does, plays a host that buys, shows a video
// and answers from its own threads, and writes down what the game asked of it in return.
public class RoundTrip {
    // The engine's side of the device: frames and the first loading, which a real host's engine runs.
    static native void start(String assetRoot, String writableDir);
    static native void runFrames(int frames);
    static native void stop();
    // What the game does on the player's taps.
    static native void buy(int payIndex);
    static native void watchVideo(int placement);
    // What the game holds.
    static native int diamonds();
    static native int commonVideos();
    static native int groupInt(String group, int row, String key);
    // Host methods the game calls that this host lacks.
    static native String missingHostMethods();

    private static final StringBuilder report = new StringBuilder();

    static void line(String name, Object value) {
        report.append(name).append('=').append(value).append('\n');
    }

    static String calls() {
        return String.join(" ", GameUse.takeCalls());
    }

    // Calls every native method once, from another thread; the names that are not bound.
    static String callEveryNative() throws InterruptedException {
        List<String> unbound = new ArrayList<>();
        Runnable[] calls = {
            () -> CallCPlusPlus.PayOkCallBack(15), () -> CallCPlusPlus.CheckLeakCallBack(),
            () -> CallCPlusPlus.PayFailedCallBack(2), () -> CallCPlusPlus.PayFailedMsg("declined"),
            () -> CallCPlusPlus.PayRedeemCodeOkCallBack(0), () -> CallCPlusPlus.RedeemCodeFailedMsg(null),
            () -> CallCPlusPlus.gotosuccess(), () -> CallCPlusPlus.gotofail(),
            () -> CallCPlusPlus.addgold(new int[] {1}), () -> CallCPlusPlus.addgold(null),
            () -> CallCPlusPlus.adddiamond(), () -> CallCPlusPlus.addexp(),
            () -> CallCPlusPlus.watchVideoCallback(), () -> CallCPlusPlus.closeInterstitialCallback(),
            () -> CallCPlusPlus.ClickedInterstitialCallback(), () -> CallCPlusPlus.CommonVideoCallback(),
            () -> CallCPlusPlus.evaluateCallback(), () -> CallCPlusPlus.showexit(),
            () -> CallCPlusPlus.closeexit(), () -> CallCPlusPlus.addPrizeLottery(),
            () -> CallCPlusPlus.openActivity(), () -> CallCPlusPlus.resetThanksGiving(),
            () -> CallCPlusPlus.resetChristmas(), () -> CallCPlusPlus.addRedPackage(),
            () -> CallCPlusPlus.testInterface(), () -> CallCPlusPlus.registerRealNameOk(),
            () -> CallCPlusPlus.NativeAdCallBack("end", "http://a/1.png", "loading", null, "Title \ud83c\udf54",
                                                 "", "Go"),
        };
        Thread caller = new Thread(() -> {
            for (int i = 0; i < calls.length; ++i) {
                try {
                    calls[i].run();
                } catch (UnsatisfiedLinkError e) {
                    unbound.add(e.getMessage());
                }
            }
        });
        caller.start();
        caller.join();
        return unbound.isEmpty() ? "all bound" : String.join(" ", unbound);
    }

    static void write(String path) {
        try (FileWriter out = new FileWriter(path)) {
            out.write(report.toString());
        } catch (IOException e) {
            System.exit(2);
        }
    }

    // With two arguments (the library the host ships, the report): only whether it loads and every native
    // method binds.
    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        if (args.length == 2) {
            line("natives", callEveryNative());
            write(args[1]);
            System.exit(0);
        }
        start(args[1], args[2]);
        line("missing", missingHostMethods());
        GameUse.takeCalls();

        // A purchase: the game asks the host to buy, the host reports success from its own thread.
        int before = diamonds();
        buy(14);
        GameUse.awaitAnswers();
        line("buy", calls());
        runFrames(1);
        line("beforeTheTick", diamonds() - before);
        runFrames(60);
        line("grantedOnce", diamonds() - before == groupInt("FailRechargePack", 0, "diamond"));
        runFrames(120);
        line("stillOnce", diamonds() - before == groupInt("FailRechargePack", 0, "diamond"));

        // A rewarded video, watched on the host's thread; what the ticks asked meanwhile is left out.
        GameUse.takeCalls();
        int videos = commonVideos();
        watchVideo(0);
        GameUse.awaitAnswers();
        line("video", calls());
        runFrames(1);
        line("commonVideos", commonVideos() - videos);

        // A grant that the game reports to the host's analytics.
        buy(29);
        GameUse.awaitAnswers();
        calls();
        runFrames(60);
        line("christmasPack", calls());

        GameUse.online = false;
        buy(3);
        line("offline", calls());

        line("natives", callEveryNative());
        runFrames(2);
        stop();

        write(args[3]);
        System.exit(0);
    }
}
