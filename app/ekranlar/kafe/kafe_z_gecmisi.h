#pragma once

// "Geçmiş" of the X/Z window: the register's stored Z closings, 30 at a time, with the detail of
// the selected one, its reprint from the server's stored payload and its posting (again) to the
// cash-and-bank ledger.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kafe/kafe_z_veri.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class QVBoxLayout;
class QHBoxLayout;

namespace tarvix {

class DpxDahaYukle;

// The stored closings on the paged list's load-more mode: 30 a page, the next page's rows after
// the ones shown while fewer than the total are shown. The query is nothing but the register's.
class KafeZGecmisListesi : public SayfaliListe<int, KafeZSayfasi, SayfaliListeModu::dahaYukle> {
public:
    // ilkGeldi: after each first page (the screen chooses its first closing).
    KafeZGecmisListesi(KafeZIstemci &istemci, std::function<void()> ilkGeldi, QObject *ust);

protected:
    qsizetype satirSayisi(const KafeZSayfasi &p) const override { return p.kayitlar.size(); }
    QList<qint64> kimlikler(const KafeZSayfasi &p) const override;
    int sayfaNo(const KafeZSayfasi &p) const override { return int(p.sayfa); }
    bool dahaVarMi(const KafeZSayfasi &p) const override { return p.kayitlar.size() < p.toplam; }
    void ekle(KafeZSayfasi &gosterilen, KafeZSayfasi &&yeni) const override;
    void ilkSayfaGeldi() override;

private:
    std::function<void()> ilkGeldi_;
};

class KafeZGecmisi : public QWidget {
    Q_OBJECT
public:
    struct Ortam {
        KafeZIstemci &istemci;
        KafeYetki yetki{};
        std::function<QCoro::Task<bool>(QWidget *, KasaFis, QString basari)> fisBas{};
        std::function<KasaFis(const KafeZDetayi &detay)> yenidenBasim{};
        std::chrono::milliseconds gecikme{2000};
    };

    explicit KafeZGecmisi(Ortam ortam, QWidget *ust = nullptr);

    const QList<KafeZKaydi> &kayitlar() const;
    qint64 toplam() const { return liste_->sonSayfa() ? liste_->sonSayfa()->toplam : 0; }
    bool yukleniyor() const { return liste_->yukleniyor(); }
    std::optional<qint64> seciliId() const { return seciliId_; }
    const std::optional<KafeZDetayi> &detay() const { return detay_; }
    bool isleniyor() const { return isleniyor_; }
    const QString &finansMesaji() const { return finansMesaji_; }
    bool finansUyarisi() const { return finansUyarisi_; }

    // The first page again; devam: the next page's closings after the ones shown.
    QCoro::Task<> yukle(bool devam = false);
    QCoro::Task<> sec(qint64 id);
    QCoro::Task<> finansIsle();
    QCoro::Task<> yenidenBas();

    // The finance badge's text and tone of a state word.
    static QString finansEtiketi(const QString &durum);
    static KfTon finansTonu(const QString &durum);

private:
    void kur();
    QWidget *liste();
    QWidget *kayitKarti(const KafeZKaydi &k);
    QWidget *detayGorunumu();

    Ortam o_;
    KafeZGecmisListesi *liste_;
    std::optional<qint64> seciliId_;
    std::optional<KafeZDetayi> detay_;
    bool detayYukleniyor_ = false;
    std::optional<KafeHata> detayHatasi_;
    bool isleniyor_ = false;
    QString finansMesaji_;
    bool finansUyarisi_ = false;
    QVBoxLayout *yer_;
};

} // namespace tarvix
