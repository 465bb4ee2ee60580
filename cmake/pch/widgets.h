#pragma once

#include "core.h"

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>
