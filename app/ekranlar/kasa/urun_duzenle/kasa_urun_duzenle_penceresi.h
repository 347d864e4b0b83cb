#pragma once

#include "app/ekranlar/kasa/urun_duzenle/kasa_form_govdesi.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <optional>

namespace tarvix {

class DpxAlan;
class DpxGirdi;
class DpxOnayKutusu;
class KasaIstemci;

// Edits the till-only fields of one product and, with sonraAc, opens it for sale in the same
// save. The barcode goes first (a new one of the server when asked for, a changed one as typed),
// then the fields.
class KasaUrunDuzenlePenceresi : public KasaFormGovdesi {
    Q_OBJECT
public:
    KasaUrunDuzenlePenceresi(KasaIstemci &istemci, KasaYonetimUrun urun, QString aciklama = {},
                             bool sonraAc = false, QWidget *ust = nullptr);
    ~KasaUrunDuzenlePenceresi() override;

    QCoro::Task<> kaydet() override;
    QList<std::pair<QString, DpxAlan *>> alanKayitlari() const override { return kayitlar_; }

    // The fields a save would send now, in order; none when the price does not read.
    Json alanlar() const;

    DpxGirdi *fiyatAlani() const { return fiyat_; }
    DpxGirdi *kdvAlani() const { return kdv_; }
    DpxGirdi *stokAlani() const { return stok_; }
    DpxGirdi *limitAlani() const { return limit_; }
    DpxGirdi *birimAlani() const { return birim_; }
    DpxGirdi *barkodAlani() const { return barkod_; }
    DpxOnayKutusu *otomatikBarkod() const { return otomatik_; }
    DpxOnayKutusu *tartili() const { return tartili_; }

private:
    KasaIstemci &istemci_;
    KasaYonetimUrun urun_;
    bool sonraAc_;
    DpxGirdi *fiyat_;
    DpxGirdi *kdv_;
    DpxGirdi *stok_;
    DpxGirdi *limit_;
    DpxGirdi *birim_;
    DpxGirdi *barkod_;
    QWidget *barkodIpucu_ = nullptr;
    DpxOnayKutusu *otomatik_;
    DpxOnayKutusu *tartili_;
    QList<std::pair<QString, DpxAlan *>> kayitlar_;
};

} // namespace tarvix
