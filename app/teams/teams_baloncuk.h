#pragma once

#include "app/teams/teams_models.h"

#include <QDate>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

// The chat list's pieces. A message row is painted, not a widget: the list builds rows only
// while they are on screen and a row is a measured layout drawn by the list's delegate, so
// thousands of messages cost their text layouts, not thousands of widgets.
namespace tarvix::teams {

// The picture of an image attachment as the row knows it.
enum class ResimDurumu { yukleniyor, hazir, hatali };

// What one message row draws: the day separator above it (TarihAyraci), then the message.
struct MesajBalonuGirdisi {
    TeamsMessage mesaj;
    bool benim = false;
    std::optional<QString> gonderenEtiketi; // the name above a group message
    qint64 renkTohumu = 0;
    MsgReceipt isaret = MsgReceipt::sent;
    bool kompakt = false;
    bool vurgulu = false;
    QString yanitGonderenAdi;
    bool alintiEylemi = false; // a tap on the quote jumps to it
    std::optional<QDate> gun;  // a new day starts above this message
    QDate bugun;
    ResimDurumu resimDurumu = ResimDurumu::yukleniyor;
    QImage resim; // the picture at its shown size
};

// One laid-out message row (MesajBalonu with its Ek, TeamsAlinti and TarihAyraci parts) for one
// width. System messages (no sender) are one centred grey line with no menu.
class MesajBalonu {
public:
    enum class Bolge { yok, alinti, ek, menu, balon };

    static constexpr int kEnGenis = 340;
    static constexpr int kResimGenislik = 230;
    static constexpr int kResimYukseklik = 260;

    MesajBalonu(const MesajBalonuGirdisi &girdi, int genislik);
    // The same row for another width whose texts wrap the same (sarmaGenisligi): moved, not laid
    // out again; the row laid out anew otherwise.
    MesajBalonu genislikte(int genislik) const;

    int yukseklik() const { return yukseklik_; }
    const MesajBalonuGirdisi &girdi() const { return g_; }
    // The row drawn at its origin; the menu button shows only while the pointer is over it.
    void ciz(QPainter &ressam, const QPoint &konum, bool uzerinde) const;
    // The part under a point of the row.
    Bolge bolge(const QPoint &yerel) const;
    QRect balonAlani() const { return balon_; }
    QRect menuAlani() const { return menu_; }

    // What the row shows, in order (tests): "gun:<label>", "gonderen:<name>", "iletildi",
    // "alinti:<name>|<text>", "resim", "dosya:<name as drawn>|<size>", "govde:<text>",
    // "meta:<marks>".
    QStringList parcalar() const;

    // The quote's text: "Silinmiş mesaj", the collapsed body, "📎 " and the file, or empty.
    static QString alintiMetni(const TeamsMessage &m);
    // The picture's size in the row for a source size (cropped to fill at most 230 × 260).
    static QSize resimBoyu(const QSize &kaynak);
    // The width a row's texts wrap in for the row's width: the bubble's widest (a system line's
    // width). A row's height follows the row's width only through it, so a list view narrowed by
    // its scroll bar keeps its rows' heights.
    static int sarmaGenisligi(bool sistem, int genislik);

private:
    // A file's tile: where its name stands and the name as drawn there.
    QRect dosyaAdiAlani() const;
    QString dosyaAdiMetni() const;

    MesajBalonuGirdisi g_;
    int genislik_ = 0;
    bool sistem_ = false;
    int yukseklik_ = 0;
    QRect gun_, balon_, menu_, gonderen_, iletildi_, alinti_, ek_, govde_, meta_;
    QString metaMetni_;
    mutable std::optional<QString> alintiKisa_; // the quote's lines as drawn, cut at the first paint
};

// The bar of pinned messages above the list: the pin at the index (clamped), its heading with the
// count when there are several, and a tap that steps to the next.
class TeamsSabitCubugu : public QWidget {
    Q_OBJECT
public:
    TeamsSabitCubugu(std::function<void()> dokunma, QWidget *ust = nullptr);
    void ayarla(const QList<TeamsPinned> &sabitler, int indeks);
    QString baslik() const { return baslik_; }
    QString ozet() const { return ozet_; }
    bool katli() const { return katli_; }

    QSize sizeHint() const override { return {200, 46}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    std::function<void()> dokunma_;
    QString baslik_, ozet_;
    bool katli_ = false;
};

// The reply or edit bar above the composer, with its close button ("Vazgeç (Esc)").
class TeamsYanitCubugu : public QWidget {
    Q_OBJECT
public:
    TeamsYanitCubugu(std::function<void()> vazgec, QWidget *ust = nullptr);
    void ayarla(bool duzenleme, const QString &etiket, const QString &onizleme);
    QString etiket() const { return etiket_; }
    bool duzenleme() const { return duzenleme_; }

    QSize sizeHint() const override { return {200, 44}; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    bool duzenleme_ = false;
    QString etiket_, onizleme_;
};

} // namespace tarvix::teams
