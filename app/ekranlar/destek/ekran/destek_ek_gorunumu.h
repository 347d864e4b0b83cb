#pragma once

// The files of a message on screen, and opening or saving them: a picture's thumbnail watches the
// cached bytes of its id, any other file is a card with a save button. Opening writes a private
// copy and hands it to the desktop; anything but the five types is never opened from here.

#include "app/ekranlar/destek/veri/destek_kayitlari.h"
#include "app/ekranlar/destek/veri/destek_saglayicilar.h"

#include <QFrame>
#include <QPixmap>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;

namespace tarvix {

class Kapsayici;

// One server attachment inside a message.
class DestekEkGorunumu : public QFrame {
    Q_OBJECT
public:
    DestekEkGorunumu(Kapsayici &oturum, DestekEk ek, QWidget *ust = nullptr);
    ~DestekEkGorunumu() override;

    const DestekEk &ek() const { return ek_; }
    // The picture drawn in the thumbnail (tests).
    bool resimVar() const { return resimVar_; }

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    void ciz();
    void yaziAyarla(const QString &metin);

    Kapsayici &oturum_;
    DestekEk ek_;
    DestekEkBaytSaglayici::Izleme izleme_;
    // A picture's thumbnail draws itself (no label, no style sheet): a long conversation holds
    // dozens of them. The picture once decoded, else the word in its place.
    QPixmap resim_;
    QString resimYazisi_;
    bool resimVar_ = false;
    bool istendi_ = false;
};

// Opens the attachment in the desktop's viewer through a fresh private copy; the bytes are
// downloaded when not given. Failures become notices while baglam lives.
QCoro::Task<> destekEkAc(QWidget *baglam, Kapsayici &oturum, DestekEk ek,
                         std::optional<QByteArray> bayt = {});
// Asks where to save it and writes it there, with the extension of the type its bytes show
// ("bin" for none).
QCoro::Task<> destekEkKaydet(QWidget *baglam, Kapsayici &oturum, DestekEk ek,
                             std::optional<QByteArray> bayt = {});
// The picture fitted whole in a window over the screen, with "Farklı kaydet", "Görüntüleyicide
// aç" and "Kapat"; the bytes in hand serve all three.
QCoro::Task<> destekGorselOnizle(QWidget *baglam, Kapsayici &oturum, QByteArray bayt, DestekEk ek);
// The size text a file shows: the server's, else ours.
QString destekEkBoyutu(const DestekEk &ek);

} // namespace tarvix
