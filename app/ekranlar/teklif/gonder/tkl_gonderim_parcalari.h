#pragma once

// The send centre's small pieces: a list row (icon, bold one-line title, grey two-line subtitle,
// trailing controls, a tap on the whole row), the check list and the header. None keeps state;
// every server text is plain text.

#include "app/ekranlar/teklif/gonder/tkl_gonderim_satirlari.h"

#include <QList>
#include <QWidget>

#include <exception>
#include <functional>

namespace tarvix {

class Kapsayici;
struct TeklifDetay;
struct TeklifKontrol;

class TklGonderimSatiri : public QWidget {
    Q_OBJECT
public:
    TklGonderimSatiri(const TklSatirGorunumu &g, std::function<void()> tik = {}, QList<QWidget *> sonlar = {},
                      QWidget *ust = nullptr);
    const QString &baslik() const { return baslik_; }
    const QString &altBaslik() const { return altBaslik_; }
    QRgb renk() const { return renk_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    QString baslik_, altBaslik_;
    QRgb renk_;
    std::function<void()> tik_;
};

// "Kontrol yapılamadı: …", "Kontrol ediliyor…"/"Kontrol bekleniyor.", or the counts, the
// findings in the server's order and the approval line.
QWidget *tklKontrolListesi(const TeklifKontrol *kontrol, std::exception_ptr hata, bool suruyor,
                           QWidget *ust = nullptr);

// Back to the editor, the title with the number, the revision, status, lock and customer.
QWidget *tklGonderimBasligi(Kapsayici &oturum, const TeklifDetay &detay, QWidget *ust = nullptr);

} // namespace tarvix
