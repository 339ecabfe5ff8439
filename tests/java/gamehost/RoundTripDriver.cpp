// The device's side of the round trip: what the host's engine does around the game library (frames, the
// first loading) and the player's taps, for the Java program to call. Built into a copy of the game library
// made for this test, so it shares every singleton with the native methods the host calls.
#include <jni.h>

#include <string>

#include "app/AppDelegate.h"
#include "app/AppEntry.h"
#include "data/ConfigTableKeys.h"
#include "data/DataManager.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/host/HostValue.h"
#include "engine/platform/host/JniHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/CallJavaHelper.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"

using namespace engine;

extern "C" {

JNIEXPORT void JNICALL Java_roundtrip_RoundTrip_start(JNIEnv* env, jclass, jstring assetRoot,
                                                      jstring writable) {
    Log::setQuiet(true);
    EngineThread::bindToCurrentThread();
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(JniHost::readString(env, assetRoot));
    files->setWritablePath(JniHost::readString(env, writable));
    // The engine has a surface: the delegate that the load hook made starts the application.
    AppEntry::getDelegate()->applicationDidFinishLaunching();
    Director::getInstance()->runWithScene(Scene::create());

    // The first loading: tables, then the save.
    DataManager* data = DataManager::shareDataManager();
    data->readAllTables();
    data->initAllKeyData();
    GlobalData* store = GlobalData::shareGlobalData();
    store->createDB();
    store->initDBData();
    store->isDataLoaded = true;
}

JNIEXPORT void JNICALL Java_roundtrip_RoundTrip_runFrames(JNIEnv*, jclass, jint frames) {
    for (jint i = 0; i < frames; ++i) Director::getInstance()->step(AppDelegate::kFrameInterval);
}

JNIEXPORT void JNICALL Java_roundtrip_RoundTrip_stop(JNIEnv*, jclass) {
    TaskPool::getInstance()->drain();
}

JNIEXPORT void JNICALL Java_roundtrip_RoundTrip_buy(JNIEnv*, jclass, jint payIndex) {
    SDKManager::PayItem(payIndex);
}

JNIEXPORT void JNICALL Java_roundtrip_RoundTrip_watchVideo(JNIEnv*, jclass, jint placement) {
    SDKManager::showAwardAd(placement);
}

JNIEXPORT jint JNICALL Java_roundtrip_RoundTrip_diamonds(JNIEnv*, jclass) {
    return GlobalData::shareGlobalData()->getPlayerData().at("diamond").asInt();
}

JNIEXPORT jint JNICALL Java_roundtrip_RoundTrip_commonVideos(JNIEnv*, jclass) {
    return GlobalData::shareGlobalData()->getComActData().at("curvideo").asInt();
}

JNIEXPORT jint JNICALL Java_roundtrip_RoundTrip_groupInt(JNIEnv* env, jclass, jstring group, jint row,
                                                         jstring key) {
    const VariantList* rows =
        DataManager::shareDataManager()->getMainConfigItemData(JniHost::readString(env, group));
    if (!rows || row < 0 || static_cast<size_t>(row) >= rows->size()) return -1;
    const VariantMap& entry = (*rows)[static_cast<size_t>(row)].asMap();
    auto found = entry.find(JniHost::readString(env, key));
    return found == entry.end() ? -1 : found->second.asInt();
}

JNIEXPORT jstring JNICALL Java_roundtrip_RoundTrip_missingHostMethods(JNIEnv* env, jclass) {
    std::string missing;
    for (const HostMethod& method : CallJavaHelper::hostMethods()) {
        jclass cls = env->FindClass(method.classPath.c_str());
        jmethodID id =
            cls ? env->GetStaticMethodID(cls, method.name.c_str(), method.signature.c_str()) : nullptr;
        if (env->ExceptionCheck()) env->ExceptionClear();
        if (!id)
            missing += (missing.empty() ? "" : " ") + method.classPath + "." + method.name + method.signature;
        if (cls) env->DeleteLocalRef(cls);
    }
    return JniHost::newString(env, missing.empty() ? "none" : missing);
}

}  // extern "C"
