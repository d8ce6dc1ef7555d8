#include "shell/splashLayout.h"

#include <QHash>

namespace splashLayout {

QRect control(const QString& name) {
    // Top to bottom, a 120-twip margin at both sides of the picture and 240 at both sides of the texts.
    static const QHash<QString, QRect> rects{
        {QStringLiteral("Picture1"), QRect(120, 120, 5610, 2040)},
        {QStringLiteral("Image1"), QRect(60, 60, 480, 480)},
        {QStringLiteral("lblProductName"), QRect(120, 2250, 5610, 480)},
        {QStringLiteral("lblVersion"), QRect(120, 2730, 5610, 360)},
        {QStringLiteral("FundedLab"), QRect(240, 3180, 5370, 900)},
        {QStringLiteral("InfoLab"), QRect(240, 4140, 5370, 300)},
        {QStringLiteral("URL"), QRect(240, 4440, 5370, 480)},
        {QStringLiteral("Disclaimer"), QRect(240, 5010, 5370, 720)},
        {QStringLiteral("DontShow"), QRect(240, 5820, 5370, 480)},
        {QStringLiteral("StartButton"), QRect(2085, 6480, 1680, 420)},
    };
    return rects.value(name);
}

} // namespace splashLayout
