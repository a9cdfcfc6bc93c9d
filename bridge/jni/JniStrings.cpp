/*
 * Converts text across the JNI boundary by running the host's own String class on byte arrays.
 * EncodedBytes asks a host string for its bytes in a named charset and copies them out;
 * jstring2str and JStringToUtf8 differ only in that charset. str2jstring goes the other way,
 * through the String constructor that takes bytes and a charset name.
 */
#include "bridge/jni/JniStrings.h"

#include <cstring>

#include "bridge/jni/JniRefs.h"

namespace {

std::string EncodedBytes(JNIEnv* env, jstring text, const char* charset) {
    if (!text) {
        return "";
    }
    LocalRef<jclass> stringClass(env, env->FindClass("java/lang/String"));
    // ClearException comes first in these tests so that it runs even when the result is null; a
    // failed lookup leaves an exception pending, which must be gone before the next JNI call.
    if (ClearException(env) || !stringClass) {
        return "";
    }
    const jmethodID getBytes =
        env->GetMethodID(stringClass.get(), "getBytes", "(Ljava/lang/String;)[B");
    if (ClearException(env) || !getBytes) {
        return "";
    }
    LocalRef<jstring> charsetName(env, env->NewStringUTF(charset));
    if (ClearException(env) || !charsetName) {
        return "";
    }
    LocalRef<jbyteArray> bytes(
        env, static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charsetName.get())));
    if (ClearException(env) || !bytes) {
        return "";
    }
    // The string takes the array's length, not a terminator's position, so zero bytes inside the
    // text survive.
    std::string result(static_cast<size_t>(env->GetArrayLength(bytes.get())), '\0');
    env->GetByteArrayRegion(bytes.get(), 0, static_cast<jsize>(result.size()),
                            reinterpret_cast<jbyte*>(result.data()));
    return ClearException(env) ? "" : result;
}

}  // namespace

// NewStringUTF would expect JNI's modified UTF-8, which encodes characters beyond the 16-bit range
// differently, so it serves here only for the plain ASCII charset name. A null `text` gives an
// empty host string.
extern "C" jstring str2jstring(JNIEnv* env, const char* text) {
    const char* bytes = text ? text : "";
    const jsize length = static_cast<jsize>(std::strlen(bytes));
    LocalRef<jclass> stringClass(env, env->FindClass("java/lang/String"));
    if (ClearException(env) || !stringClass) {
        return nullptr;
    }
    const jmethodID construct =
        env->GetMethodID(stringClass.get(), "<init>", "([BLjava/lang/String;)V");
    if (ClearException(env) || !construct) {
        return nullptr;
    }
    LocalRef<jbyteArray> array(env, env->NewByteArray(length));
    if (ClearException(env) || !array) {
        return nullptr;
    }
    LocalRef<jstring> charsetName(env, env->NewStringUTF("utf-8"));
    if (ClearException(env) || !charsetName) {
        return nullptr;
    }
    env->SetByteArrayRegion(array.get(), 0, length, reinterpret_cast<const jbyte*>(bytes));
    // Not held in a LocalRef, because the reference has to outlive this function: it passes to the
    // caller.
    auto* result = static_cast<jstring>(
        env->NewObject(stringClass.get(), construct, array.get(), charsetName.get()));
    return ClearException(env) ? nullptr : result;
}

extern "C" std::string jstring2str(JNIEnv* env, jstring text) {
    return EncodedBytes(env, text, "GB2312");
}

std::string JStringToUtf8(JNIEnv* env, jstring text) {
    return EncodedBytes(env, text, "UTF-8");
}
