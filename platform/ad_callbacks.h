#pragma once
// The native methods the host's ad listener classes (package com.sdk.vantora) call back into. Each
// forwards to the matching operation of the registered listener, or does nothing when none is set.
// They may run on any thread. The host finds them by these exported names, or binds them explicitly
// (platform::registerAdCallbacks in the JNI host). Both arguments (JNIEnv*, jclass) are unused.

extern "C" {

void Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnRewardADLoaded(void* env, void* caller);
void Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnRewardAdFailedToLoad(void* env, void* caller);
void Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnUserEarnedReward(void* env, void* caller);

void Java_com_sdk_vantora_VantoraBannerAdListener_cppBannerADLoaded(void* env, void* caller);
void Java_com_sdk_vantora_VantoraBannerAdListener_cppAdFailedToLoad(void* env, void* caller);
void Java_com_sdk_vantora_VantoraBannerAdListener_cppAdClicked(void* env, void* caller);

void Java_com_sdk_vantora_VantoraRectangleAdListener_cppRectangleAdLoaded(void* env, void* caller);
void Java_com_sdk_vantora_VantoraRectangleAdListener_cppRectangleAdFailedToLoad(void* env, void* caller);
void Java_com_sdk_vantora_VantoraRectangleAdListener_cppRectangleAdClicked(void* env, void* caller);

void Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdLoaded(void* env, void* caller);
void Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialFailedToLoad(void* env, void* caller);
void Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdClicked(void* env, void* caller);
void Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdOpened(void* env, void* caller);
void Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdClosed(void* env, void* caller);

}  // extern "C"
