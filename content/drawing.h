// Drawing helpers and the picture catalogue of the generated content.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <functional>
#include <vector>

namespace pairlo::content {

// A card face is landscape, 1695 x 1215 twips on the classic board. Every picture is drawn in
// these units, whatever the size of the image it is drawn into.
constexpr int CardWidth = 113;
constexpr int CardHeight = 81;
// The bundled pictures hold four times the classic card in each direction, so that a board
// filling a 4K screen still shows them sharp; the game scales them down for smaller boards.
constexpr int PictureScale = 4;
constexpr int PictureWidth = CardWidth * PictureScale;
constexpr int PictureHeight = CardHeight * PictureScale;

QColor rgb(unsigned hex);
extern const QColor Ink;

// Brush of the given colour with the dark outline every subject carries.
void inked(QPainter& painter, const QColor& fill, double width = 2.0);
void ellipse(QPainter& painter, QPointF centre, double rx, double ry, const QColor& fill,
             double outline = 2.0);
QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turn = -90);
QPainterPath polygonPath(QPointF centre, double radius, int sides, double turn = -90);
QPainterPath heartPath(QPointF centre, double size);
QPainterPath cloudPath(QPointF centre, double size);
// The outline of all subpaths together: overlaps are filled, not cut out.
QPainterPath united(QPainterPath path);

struct Picture {
    QString name;
    std::function<void(QPainter&)> draw;
};

struct CardSet {
    QString name;
    QString prefix; // as written in the category statement, exclusion marker included
    QColor light;   // background of the faces: a soft radial gradient from light to dark
    QColor dark;
    std::vector<Picture> pictures;

    QString filePrefix() const { return prefix.startsWith('0') ? prefix.mid(1) : prefix; }
};

// The drawing is scaled as vectors, so strokes and edges are sharp at every size.
QImage renderFace(const CardSet& set, const Picture& picture,
                  QSize size = QSize(PictureWidth, PictureHeight));
QImage renderCover(const Picture& cover, QSize size = QSize(PictureWidth, PictureHeight));

std::vector<CardSet> gameCategories();
std::vector<CardSet> distributionSets();
std::vector<Picture> covers();

} // namespace pairlo::content
