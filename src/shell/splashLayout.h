#pragma once

#include <QRect>
#include <QString>

// Places and sizes of the splash window and its controls, in twips.
namespace splashLayout {

constexpr int windowWidth = 5850;
constexpr int windowHeight = 7410;

// The rectangle of the control with this name (Picture1, Image1, lblProductName, lblVersion, FundedLab,
// InfoLab, URL, Disclaimer, DontShow, StartButton); an empty rectangle for any other name.
QRect control(const QString& name);

} // namespace splashLayout
