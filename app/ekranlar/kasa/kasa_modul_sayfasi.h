#pragma once

#include "app/kit/ikon.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QStackedLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;
struct KasaYetki;

// The frame of every back-office page of the till: a header card with the page's icon, title
// and subtitle (and the way to the sale screen for users who may sell) over the view in a
// card. While the cashier's session is locked the page shows only the lock cover, and before the
// lock is read it shows nothing, so locked back-office data never flashes on screen. The view is
// built only once the page is unlocked.
class KasaModulSayfasi : public QWidget {
    Q_OBJECT
public:
    using GovdeKurucu = std::function<QWidget *(Kapsayici &kapsayici, QWidget *ust)>;
    enum class Durum { okunuyor, kilitli, acik };

    KasaModulSayfasi(Kapsayici &kapsayici, QString baslik, QString altBaslik, Ikon ikon, GovdeKurucu govde,
                     QWidget *ust = nullptr);

    Durum durum() const { return durum_; }
    const QString &baslik() const { return baslik_; }
    QWidget *govde() const { return govde_; }
    // The cashier unlocked: the content shows at once and the session file forgets the lock.
    void kilitAcildi();

Q_SIGNALS:
    void durumDegisti(tarvix::KasaModulSayfasi::Durum durum);

private:
    Kapsayici &kapsayici_;
    QString baslik_;
    QString altBaslik_;
    Ikon ikon_;
    GovdeKurucu govdeKurucu_;
    qint64 firma_ = 0;
    qint64 kullanici_ = 0;
    QString kasiyer_;
    Durum durum_ = Durum::okunuyor;
    QStackedLayout *yigin_ = nullptr;
    QWidget *kilitKapagi_ = nullptr;
    QWidget *icerik_ = nullptr;
    QWidget *govde_ = nullptr;
    DpxDugme *satisDugmesi_ = nullptr;

    void kilitOku();
    void durumAyarla(Durum durum);
    QWidget *kilitKapagiKur();
    QWidget *icerikKur();
    void yetkiUygula(const KasaYetki &yetki);
};

} // namespace tarvix
