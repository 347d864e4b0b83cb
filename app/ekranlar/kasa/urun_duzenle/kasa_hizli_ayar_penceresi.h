#pragma once

#include "app/ekranlar/kasa/urun_duzenle/kasa_form_govdesi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace tarvix {

class DpxAlan;
class DpxGirdi;
class KasaIstemci;

// The defaults of quick products: the VAT rate and the currency. Saving does nothing until the
// settings were read, so a failed read never overwrites them with blanks.
class KasaHizliAyarPenceresi : public KasaFormGovdesi {
    Q_OBJECT
public:
    explicit KasaHizliAyarPenceresi(KasaIstemci &istemci, QWidget *ust = nullptr);
    ~KasaHizliAyarPenceresi() override;

    QCoro::Task<> kaydet() override;
    QList<std::pair<QString, DpxAlan *>> alanKayitlari() const override { return kayitlar_; }
    bool okundu() const { return okunan_.has_value(); }
    DpxGirdi *kdvAlani() const { return kdv_; }
    DpxGirdi *paraAlani() const { return para_; }

Q_SIGNALS:
    void okumaBitti();

private:
    QCoro::Task<> oku();

    KasaIstemci &istemci_;
    DpxGirdi *kdv_;
    DpxGirdi *para_;
    std::optional<Json> okunan_;
    QList<std::pair<QString, DpxAlan *>> kayitlar_;
};

} // namespace tarvix
