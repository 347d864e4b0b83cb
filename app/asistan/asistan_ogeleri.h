#pragma once

// The pieces of the assistant panel: the typing dots, a chip, a message bubble and the summary
// strip's card.

#include "app/asistan/asistan_durumu.h"
#include "app/asistan/asistan_ozet_saglayici.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace tarvix {

class Kapsayici;

// A hover transition of so many milliseconds: 0 idle … 1 under the mouse, repainting the owner.
QVariantAnimation *asistanUzerindeGecisi(QWidget *sahip, int ms);
void asistanUzerindeyeGec(QVariantAnimation *gecis, bool uzerinde);

// Three grey dots a brightness runs along, on a 900 ms loop, while shown.
class AsistanYaziyor : public QWidget {
    Q_OBJECT
public:
    explicit AsistanYaziyor(QWidget *ust = nullptr);

    // Opacity of dot i (0 … 2) at phase t (0 … 1).
    static qreal opaklik(int i, qreal t);

    QSize sizeHint() const override { return {7 * 3 + 4 * 2, 7}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    QVariantAnimation *dongu_;
};

// A pill with its label in bold blue, and an arrow when it leads to an address. Clickable only
// while it has an action (its tint deepens under the mouse); without one its label shows at half
// strength.
class AsistanCipDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    AsistanCipDugmesi(QString etiket, bool adresli, QWidget *ust = nullptr);

    void etkinAyarla(bool etkin);
    bool etkin() const { return etkin_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    QString etiket_;
    bool adresli_;
    bool etkin_ = true;
    QVariantAnimation *gecis_; // 0 idle … 1 under the mouse, over 140 ms
};

// One message: the user's on the right in blue, the assistant's on the left behind a small orb
// (red-tinted when it failed), at most 300 wide, its text selectable; a pending one shows the
// typing dots. The chips wrap under the assistant's bubble.
class AsistanBalonu : public QWidget {
    Q_OBJECT
public:
    AsistanBalonu(const AsistanMesaj &mesaj, std::function<void(const AsistanCip &)> cipTikla,
                  QWidget *ust = nullptr);

    const AsistanMesaj &mesaj() const { return mesaj_; }
    void mesgulAyarla(bool mesgul);

private:
    AsistanMesaj mesaj_;
    QList<AsistanCipDugmesi *> cipler_;
};

// A card of the summary strip: 168 wide, the title upper-cased, the value in bold and the third
// line, in the tone's colours; a card with a question has a hand cursor and a darker border
// under the mouse.
class AsistanOzetKartWidget : public QAbstractButton {
    Q_OBJECT
public:
    explicit AsistanOzetKartWidget(AsistanOzetKarti kart, QWidget *ust = nullptr);

    const AsistanOzetKarti &kart() const { return kart_; }
    QSize sizeHint() const override { return {168, 88}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    AsistanOzetKarti kart_;
    QVariantAnimation *gecis_; // 0 idle … 1 under the mouse, over 150 ms
};

// The strip under the header: a spinner until the first summary, "Özet alınamadı" when none could
// be read, else the cards in a row that scrolls sideways. A reload keeps the cards shown.
class AsistanOzetSeridi : public QWidget {
    Q_OBJECT
public:
    AsistanOzetSeridi(const SaglayiciDurumu<AsistanOzet> &durum, std::function<void(const QString &)> sor,
                      QWidget *ust = nullptr);

    void goster(const SaglayiciDurumu<AsistanOzet> &durum);

private:
    std::function<void(const QString &)> sor_;
    QWidget *icerik_ = nullptr;
    std::optional<AsistanOzet> gosterilen_;
    int hal_ = -1;
};

// What a chip does: without an address it asks its label; an address without a scheme or on the
// web panel's host is a route of the program (its path and query, "/dashboard" when empty),
// opened through the seam's link opener; any other goes to the browser opener, which refuses
// what is not http(s).
void asistanCipAc(Kapsayici &oturum, const AsistanCip &cip, const std::function<void(const QString &)> &sor);

} // namespace tarvix
