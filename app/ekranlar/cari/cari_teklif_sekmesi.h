#pragma once

#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_veri.h"
#include "app/kit/dpx_tablo.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {

// The "Teklifler" tab of the account detail screen: the quotes prepared for the account, 20 a
// page; a quote and a new quote open in the quote module.
class CariTeklifSekmesi : public QWidget {
    Q_OBJECT
public:
    // baglantiAc opens an application path; without it the quote module's opener.
    CariTeklifSekmesi(Kapsayici &kapsayici, CariDetay detay,
                      std::function<void(const QString &)> baglantiAc = {}, QWidget *ust = nullptr);
    ~CariTeklifSekmesi() override;

    void sayfaAyarla(int sayfa);
    int sayfa() const { return sayfa_; }
    const std::optional<CariSayfa<CariTeklif>> &sonSayfa() const { return son_; }
    DpxTablo *tablo() const { return tablo_; }
    // "/teklif/yeni?cari_id=<id>"
    QString yeniTeklifYolu() const;

private:
    void izle();
    void yenile();
    void baglantiAc(const QString &yol);

    Kapsayici &kapsayici_;
    CariDetay detay_;
    std::function<void(const QString &)> baglantiAc_;
    int sayfa_ = 1;
    CariTeklifSaglayici::Izleme izleme_;
    QMetaObject::Connection izlemeBaglantisi_;
    std::optional<CariSayfa<CariTeklif>> son_;
    QVBoxLayout *dizi_;
    QPointer<QWidget> kart_;
    QPointer<DpxTablo> tablo_;
};

} // namespace tarvix
