#pragma once
// The request to enable notifications: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class PushNotificationTips : public QCoreLayer {};

QCORE_SCREEN_LOADER(PushNotificationTipsLoader, PushNotificationTips);
