#pragma once

#include "app/ekranlar/depo/urun_kayit/urun_kayit_kurallari.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace tarvix {

class DpxGirdi;
class DpxPill;

// The "Kargo Ölçüleri" panel: width, length, height, weight and the volumetric desi, computed
// from the lengths unless typed by hand, and the basis a carrier charges. The host owns the values:
// the panel reports each change as whole values and is handed them back.
class UrunOlculeri : public QWidget {
    Q_OBJECT
public:
    using Degisti = std::function<void(const UrunOlcuMetinleri &)>;

    UrunOlculeri(UrunOlcuMetinleri degerler, Degisti degisti, QWidget *ust = nullptr);

    // Shows the host's values; reports nothing.
    void degerleriAyarla(const UrunOlcuMetinleri &degerler);
    const UrunOlcuMetinleri &degerler() const { return degerler_; }

    DpxGirdi *en() const { return en_; }
    DpxGirdi *boy() const { return boy_; }
    DpxGirdi *yukseklik() const { return yukseklik_; }
    DpxGirdi *agirlik() const { return agirlik_; }
    DpxGirdi *desi() const { return desi_; }
    QString kipMetni() const;
    QString esasMetni() const;
    // The "Otomatik hesaba dön" button, shown while the desi is manual.
    QWidget *sifirla() const { return sifirla_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void olcuDegisti();
    void desiDegisti(const QString &metin);
    void otomatigeDon();
    void bildir(const UrunOlcuMetinleri &yeni);
    void yenile();

    UrunOlcuMetinleri degerler_;
    Degisti degisti_;
    DpxGirdi *en_;
    DpxGirdi *boy_;
    DpxGirdi *yukseklik_;
    DpxGirdi *agirlik_;
    DpxGirdi *desi_;
    QWidget *sifirla_;
    DpxPill *kip_;
    QLabel *esas_;
};

} // namespace tarvix
