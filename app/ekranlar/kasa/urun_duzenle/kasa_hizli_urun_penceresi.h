#pragma once

#include "app/ekranlar/kasa/urun_duzenle/kasa_form_govdesi.h"
#include "app/kit/yuklenecek_gorsel.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace tarvix {

class DpxAlan;
class DpxGirdi;
class DpxGorselAlani;
class DpxOnayKutusu;
class KasaIstemci;

// Creates a product at the till and opens it for sale, with an optional picture. One
// idempotency key per dialog: a save repeated with the same fields (after a lost reply, say)
// sends the same key and the server gives back the product it made, never a second one; a
// changed field makes a new key. When the outcome is unclear the list is reloaded so the user
// can see whether the product is there.
class KasaHizliUrunPenceresi : public KasaFormGovdesi {
    Q_OBJECT
public:
    using Alanlar = QList<std::pair<QString, QString>>;

    KasaHizliUrunPenceresi(KasaIstemci &istemci, std::function<void()> listeYenile = {},
                           QWidget *ust = nullptr);
    ~KasaHizliUrunPenceresi() override;

    QCoro::Task<> kaydet() override;
    QList<std::pair<QString, DpxAlan *>> alanKayitlari() const override { return kayitlar_; }

    // The text parts a save would send now, in order.
    Alanlar alanlar() const;
    const QString &islemAnahtari() const { return anahtar_; }
    void gorselleriAyarla(const YuklenecekGorseller &gorseller);
    const YuklenecekGorseller &gorseller() const { return gorseller_; }

    DpxGirdi *adAlani() const { return ad_; }
    DpxGirdi *fiyatAlani() const { return fiyat_; }
    DpxGirdi *kdvAlani() const { return kdv_; }
    DpxGirdi *stokAlani() const { return stok_; }
    DpxOnayKutusu *otomatikBarkod() const { return otomatik_; }

protected:
    QStringList degerler() const override;

private:
    QCoro::Task<> varsayilanKdvOku();

    KasaIstemci &istemci_;
    std::function<void()> listeYenile_;
    DpxGirdi *ad_ = nullptr;
    DpxGirdi *fiyat_ = nullptr;
    DpxGirdi *kdv_ = nullptr;
    DpxGirdi *birim_ = nullptr;
    DpxGirdi *stok_ = nullptr;
    DpxGirdi *kod_ = nullptr;
    DpxGirdi *kategori_ = nullptr;
    DpxGirdi *barkod_ = nullptr;
    QWidget *barkodAlani_ = nullptr;
    DpxOnayKutusu *otomatik_ = nullptr;
    DpxOnayKutusu *tartili_ = nullptr;
    DpxOnayKutusu *favori_ = nullptr;
    DpxGorselAlani *gorselAlani_ = nullptr;
    YuklenecekGorseller gorseller_;
    QString anahtar_;
    QByteArray gonderilenImza_; // what the key was last sent with
    QList<std::pair<QString, DpxAlan *>> kayitlar_;
};

} // namespace tarvix
