#pragma once

#include "platform/DateTime.h"
#include "platform/PerRun.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/SignInService.h"

#include <memory>

/// What the machine is called by the servers.
class DeviceService
{
public:
    virtual ~DeviceService() = default;
    virtual std::string PlatformName() const = 0;
    /// Whether its id is one that a cloud save can be filed under.
    virtual bool IsSupported() const = 0;
    virtual std::string Id() = 0;
};

/// Learns where players and ad revenue come from. This base sends nothing.
class AttributionService
{
public:
    virtual ~AttributionService() = default;
    virtual void Start(const std::string& /*appToken*/) {}
    /// The revenue is in US dollars.
    virtual void TrackAdRevenue(const std::string& /*mediator*/, const PaidImpression&) {}
};

/// The social network, whose dialogs may cover the game. This base sends nothing.
class SocialService
{
public:
    virtual ~SocialService() = default;
    virtual bool IsInitialized() const { return true; }
    virtual void Init(std::function<void()> done, std::function<void(bool isGameShown)> /*onCover*/) { done(); }
    virtual void ActivateApp() {}
};

/// Reminders shown while the game is closed. This base schedules nothing.
class NotificationService
{
public:
    virtual ~NotificationService() = default;
    virtual void Schedule(const std::string& /*message*/, DateTime /*at*/, TimeSpan /*repeat*/) {}
};

/// The game's page in the store.
class StoreService
{
public:
    virtual ~StoreService() = default;
    virtual void OpenPage() = 0;
};

/// The run's provider of each outside service. They start as the local ones, which need no account and no network;
/// a port or a test replaces them before the game starts.
class Services : public PerRun<Services>
{
public:
    Services();

    /// Empty at first: the local provider shows a card, so the game supplies it.
    std::unique_ptr<AdService> ads;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<SignInService> signIn;
    std::unique_ptr<DeviceService> device;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<SocialService> social;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<StoreService> store;
};
