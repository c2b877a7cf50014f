/*
 * Prints Qt strings, byte arrays, points and rectangles as readable text. GoogleTest finds these
 * overloads by argument-dependent lookup, so they stand in the global namespace, where Qt's types
 * are too.
 */
#pragma once

#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <ostream>

// How GoogleTest shows Qt's values in a failure.

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QPointF& point, std::ostream* stream)
{
    *stream << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QRectF& rect, std::ostream* stream)
{
    *stream << '(' << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ')';
}
