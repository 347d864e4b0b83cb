#pragma once

#include "app/bildirim/zelpa_bildirim.h"

#include <QDateTime>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <functional>

class QGraphicsOpacityEffect;
class QPixmap;
class QVariantAnimation;

namespace tarvix::bildirim_penceresi {

// The header's product mark as drawn at that size and scale: the application icon is read once
// (256 px, by the built-in reader: a plain load asks every image plug-in first, and the first card,
// a reminder due at sign-in, would load them all into the shell), scaled down and let go, so that
// the shell keeps the mark's few pixels rather than the whole icon. Null when the build lacks it.
const QPixmap &urunIsaretiResmi(QSize boyut, qreal olcek);

class SatirliMetin;
class UzerindeGecisi;

// One notification card of the window: header with the product mark, top label, relative time
// and close button; the kind box with title, body and detail; the action buttons and the snooze
// row that opens in their place. Every user action goes to onEylem; the panel closes the card
// and reports it. A new showing of a card gets a new view, hence a new entrance.
class Kart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGirisMs = 300;
    static constexpr int kAyrilmaMs = 170;

    using EylemGeriCagirimi = std::function<void(const QString &eylem, const nlohmann::ordered_json &veri)>;

    Kart(const ZelpaBildirim &bildirim, const QDateTime &simdi, bool kapaniyor, EylemGeriCagirimi onEylem,
         QWidget *ust = nullptr);
    ~Kart() override;

    // The same showing again: a new reference time, or the card's leave.
    void guncelle(const QDateTime &simdi, bool kapaniyor);

    const ZelpaBildirim &bildirim() const { return bildirim_; }
    bool kapaniyor() const { return kapaniyor_; }
    bool erteleAcik() const { return erteleAcik_; }
    bool uzerinde() const;
    QString goreceliZamanMetni() const;
    // 0 when the card stands in place and fully drawn; its slide to the right otherwise.
    qreal kayma() const { return kayma_; }
    qreal opaklik() const { return opaklik_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    class Yuz;

    QWidget *ustSatir();
    QWidget *anaSatir();
    QWidget *eylemSatiri();
    QWidget *erteleSatiri();
    void erteleAc(bool acik);
    void bildir(const QString &eylem, const nlohmann::ordered_json &veri = nlohmann::ordered_json::object());
    void yerlestir();
    void canlandir(qreal kayma, qreal opaklik);

    ZelpaBildirim bildirim_;
    QDateTime simdi_;
    bool kapaniyor_ = false;
    bool erteleAcik_ = false;
    EylemGeriCagirimi onEylem_;
    QRgb vurgu_;
    Yuz *yuz_;
    SatirliMetin *zaman_ = nullptr;
    QWidget *eylemler_ = nullptr;
    QWidget *ertele_ = nullptr;
    QGraphicsOpacityEffect *saydamlik_;
    QVariantAnimation *giris_;
    QVariantAnimation *ayrilma_ = nullptr;
    qreal kayma_ = 0;
    qreal opaklik_ = 1;
};

} // namespace tarvix::bildirim_penceresi
