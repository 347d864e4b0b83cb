#pragma once

// The expense form's document: reading a picked or dropped file (type checked before its size,
// its bytes read once and only within the limit), the drop-and-pick area with the chosen file's
// row, and the removal of a stored document after a confirmation.

#include "app/ekranlar/finans/masraf/masraf_veri.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <array>
#include <functional>
#include <optional>
#include <variant>

class QLabel;
class QVariantAnimation;

namespace tarvix {

class Kapsayici;

// The file as a document, or the toast's second line that says why not.
std::variant<MasrafBelgesi, QString> masrafBelgeOku(const QString &yol);

// The drop zone (a click picks, files dropped are added) and, under it, the chosen document's
// row with its size and "Belgeyi çıkar".
class MasrafBelgeAlani : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        std::function<void(QStringList)> ekle{};
        std::function<void()> sec{};
        std::function<void()> cikar{};
    };
    explicit MasrafBelgeAlani(Ayar ayar, QWidget *ust = nullptr);

    void goster(const std::optional<MasrafBelgesi> &yeni, bool mevcutVar);
    bool surukleniyor() const { return surukleniyor_; }
    // The zone's border colour as drawn now (it eases to a new look over kGecisMs).
    QColor cerceveRengi() const { return goruntu_[1]; }
    static constexpr int kGecisMs = 150;
    QString metin() const;

protected:
    void mousePressEvent(QMouseEvent *olay) override;
    void dragEnterEvent(QDragEnterEvent *olay) override;
    void dragLeaveEvent(QDragLeaveEvent *olay) override;
    void dropEvent(QDropEvent *olay) override;

private:
    void ciz();
    void renkleriUygula();

    Ayar ayar_;
    bool surukleniyor_ = false;
    bool mevcutVar_ = false;
    std::optional<MasrafBelgesi> yeni_;
    QWidget *bolge_;
    QLabel *simge_;
    QLabel *yazi_;
    QWidget *satir_;
    QVariantAnimation *gecis_;
    // Fill, border and icon: drawn now, where the easing began and where it goes.
    std::array<QColor, 3> goruntu_{}, baslangic_{}, hedef_{};
};

// Asks, then removes the expense's stored document; true when the server removed it.
QCoro::Task<bool> masrafBelgeSil(QWidget *baglam, Kapsayici &oturum, MasrafSatiri m);

} // namespace tarvix
