#pragma once

#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "model/qz_command/qz_breaktab_command.h"
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_command/qz_fill_command.h"
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_command/qz_profile_command.h"
#include "model/qz_command/qz_simple_snr_command.h"
#include "model/qz_command/qz_vcuts_command.h"

// Outlines and commands for a panel, from lengths in millimetres.

namespace Testing::Sample {

inline constexpr int mm = 400000;

Tilvane::Polygon rectangle(double x, double y, double width, double height);
/// From (0, 0), with an arc at each corner.
Tilvane::Polygon roundedRectangle(double width, double height, double radius);
Tilvane::Polygon circle(double centreX, double centreY, double radius);

Tilvane::SetProfileCommand profile(const Tilvane::Polygon& outline);
/// The same offset and the same spacing along both axes.
Tilvane::SimpleSnRCommand boards(const Tilvane::Polygon& board, int numX, int numY, float offset,
                                 float spacing);

std::unique_ptr<Tilvane::CreateMoatCommand> moat(float width);
std::unique_ptr<Tilvane::AddVCutsCommand> vCuts(float width, bool cutBetween,
                                                Tilvane::CutOption option = Tilvane::CutOption::GridCuts);
std::unique_ptr<Tilvane::AddBreakTabCommand> breakTabs();
/// Keeps 5 mm from the outline and 2.5 mm from the boards. Dots, hatch lines and their gaps have that size.
std::unique_ptr<Tilvane::PatternFillCommand> fill(Tilvane::FillType type, float size = 2);
/// The symbol's sizes are in micron.
std::unique_ptr<Tilvane::AddFeatureCommand>
pad(const QString& symbol, float x, float y, Tilvane::RefElement element = Tilvane::RefElement::ReferToPanel,
    Tilvane::RefPoint point = Tilvane::RefPoint::BottomLeft);
std::unique_ptr<Tilvane::AddFeatureCommand> text(const QString& text, float x, float y);
std::unique_ptr<Tilvane::AddFeatureCommand> barcode(const QString& text, float x, float y);

/// Places the command and gives it under its own class.
template <class Class>
Class& place(Tilvane::PanelGShape& panel, std::unique_ptr<Class> command)
{
    return static_cast<Class&>(*panel.addCommand(std::move(command)));
}

} // namespace Testing::Sample
