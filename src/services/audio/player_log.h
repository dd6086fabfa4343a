#pragma once

#include <QLoggingCategory>

// "orvane.player": the player's lines, from the controller and the parts it is made of.
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
