#pragma once

// The picture of the screen the user left for the support centre, offered to the new-ticket
// window as one more attachment. The pixels are taken at once, while the old screen still stands
// (a capture started before the support page is built shows what the user was looking at); the
// PNG is encoded off the UI thread. The bytes stay in memory only: the picture may show customer
// data, so it is never written to disk.

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

// The window's content as PNG, at most enGenis pixels wide: the pixel ratio is the smaller of
// the window's own and enGenis ÷ its width, so the picture is never finer than the screen. Empty
// bytes on any failure (no window, nothing drawn, the encoder refused).
QFuture<QByteArray> destekPencereGoruntusu(QWidget *pencere, int enGenis = 1920);

// One capture: its pending bytes (empty when it failed), the caption of the screen that was
// shown (empty when the menu has none) and when it was started.
struct DestekEkranGoruntusu {
    QFuture<QByteArray> png;
    QString etiket;
    QDateTime zaman;
};

// The session's last capture; a newer one replaces it, nobody clears it after use, so several
// windows may offer the same picture. The session goes with its user, and the picture with it.
class DestekOncekiEkran : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    const std::optional<DestekEkranGoruntusu> &deger() const { return deger_; }
    void ayarla(DestekEkranGoruntusu kayit);

Q_SIGNALS:
    void degisti();

private:
    std::optional<DestekEkranGoruntusu> deger_;
};

// How the session captures the main window: the window the shell set, else the active one.
// Tests put another capture in its place.
class DestekEkranYakalayici : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    using Islev = std::function<QFuture<QByteArray>()>;

    QFuture<QByteArray> yakala() const;
    void pencereAyarla(QWidget *pencere) { pencere_ = pencere; }
    void islevAyarla(Islev islev) { islev_ = std::move(islev); }

private:
    QPointer<QWidget> pencere_;
    Islev islev_;
};

} // namespace tarvix
