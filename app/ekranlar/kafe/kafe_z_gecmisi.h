#pragma once

// "Geçmiş" of the X/Z window: the register's stored Z closings, 30 at a time, with the detail of
// the selected one, its reprint from the server's stored payload and its posting (again) to the
// cash-and-bank ledger.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kafe/kafe_z_veri.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class QVBoxLayout;
class QHBoxLayout;

namespace tarvix {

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

    const QList<KafeZKaydi> &kayitlar() const { return kayitlar_; }
    qint64 toplam() const { return toplam_; }
    bool yukleniyor() const { return yukleniyor_; }
    std::optional<qint64> seciliId() const { return seciliId_; }
    const std::optional<KafeZDetayi> &detay() const { return detay_; }
    bool isleniyor() const { return isleniyor_; }
    const QString &finansMesaji() const { return finansMesaji_; }
    bool finansUyarisi() const { return finansUyarisi_; }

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
    QList<KafeZKaydi> kayitlar_;
    qint64 toplam_ = 0;
    qint64 sayfa_ = 0;
    bool yukleniyor_ = true;
    bool dahaYukleniyor_ = false;
    std::optional<KafeHata> yukHatasi_;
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
