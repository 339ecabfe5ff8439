package bridgeprobe;

// The Java side of the host bridge's round trip: static methods for the native side to call, and a main
// that loads the native library and starts the native side.
public class HostProbe {
    static String lastNote = "unset";

    public static int twice(int v) { return v * 2; }
    public static boolean isEven(int v) { return v % 2 == 0; }
    public static String greet(String name, int times) { return "hello " + name + " x" + times; }
    public static String nothing() { return null; }
    public static void note(String text) { lastNote = text; }
    public static float half(float v) { return v / 2; }
    public static int sum(float a, float b, int c) { return Math.round(a + b) + c; }
    public static int explode() { throw new IllegalStateException("host trouble"); }

    // Writes its report to the file named by the second argument.
    static native boolean run(String reportPath);
    // Asks only for a method and a class that do not exist, then returns.
    static native void callAbsentOnly();

    public static void main(String[] args) {
        System.load(args[0]);
        // Nothing the native side looked for and did not find may be thrown here when it returns.
        try {
            callAbsentOnly();
        } catch (Throwable t) {
            System.out.println("callAbsentOnly threw " + t);
            System.exit(4);
        }
        boolean ran = run(args[1]);
        // A text that went out of the native side must arrive intact, the burger and the e with diaeresis too.
        boolean noteOk = lastNote.equals("Zo\u00eb \ud83c\udf54");
        System.out.println("ran=" + ran + " note=" + noteOk);
        System.exit(ran && noteOk ? 0 : 3);
    }
}
