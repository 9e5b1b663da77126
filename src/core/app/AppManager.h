/*
 * Gives the rest of the game static references to the service managers, so that a caller needs no
 * AppManager instance. Code that may run before Init has filled them tests the reference first, as
 * SplashGameManager does with Ads.
 */
#pragma once

#include "core/base/MonoSingleton.h"

// Names are enough for the references below; code that calls through one includes that manager's
// own header.
class AdsManager;
class AnalyticsManager;
class AttributionManager;
class CloudSaveManager;
class ConversionManager;
class LoginManager;
class NotificationManager;
class RateManager;
class SocialManager;

/// The way to the online services: `AppManager::Ads->...`. Each manager enters itself in its `Init`.
class AppManager : public MonoSingleton<AppManager>
{
public:
    void Init();

    static inline Ref<ConversionManager> Conversion;
    static inline Ref<AnalyticsManager> Analytics;
    static inline Ref<AdsManager> Ads;
    static inline Ref<RateManager> Rate;
    static inline Ref<NotificationManager> Notification;
    static inline Ref<LoginManager> Login;
    static inline Ref<SocialManager> Social;
    static inline Ref<AttributionManager> Attribution;
    static inline Ref<CloudSaveManager> Cloud;
};
