// Moving text between the game's byte strings and the host's strings.
#pragma once

#include <jni.h>

#include <string>

extern "C" {
// A host string from UTF-8 bytes, decoded by the host's own charset decoder (which replaces
// malformed bytes instead of failing). Null when the host cannot build it.
jstring str2jstring(JNIEnv* env, const char* text);
// The bytes of a host string in GB2312; "" for a null or empty string.
std::string jstring2str(JNIEnv* env, jstring text);
}

// The bytes of a host string in UTF-8; "" for a null or empty string.
std::string JStringToUtf8(JNIEnv* env, jstring text);
