#pragma once

// One product's price settings: whether it is priced from the ERP side and in which list
// currency, its list price, discount group, how its net sale is derived and its expected purchase
// price. It writes nothing itself: it builds one "kart_kural" change and hands it to the preview
// and apply flow.

#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "app/kit/dpx_secici.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;

namespace tarvix {

class DepoFiyatIstemci;
class DpxAlan;
class DpxFormDurumu;
class DpxGirdi;
class DpxOnayKutusu;
struct FiyatArayuzu;
template <class T> class DpxMiniSecim;

// What the dialog's save makes of its values: the change, or a check failure, and whether the
// user must first agree to remove the product's ERP price.
struct KartFiyatSonucu {
    std::optional<Json> degisiklik{};
    QString hataBasligi{};
    QString hataMetni{};
    bool kaldirmaOnayi = false;
};

// The dialog's values and the rules over them, without a window. A group id of 0 is "no group".
struct KartFiyatFormu {
    FiyatKartBilgisi bilgi;
    QString pb;
    QString liste;
    qint64 grupId = 0;
    bool kural = false;
    QString satisMod;
    QString satisOran, satisTutar, elleNet;
    QString alisMod;
    QString alisOran, alisTutar;
    bool grubuDogrula = false;

    static KartFiyatFormu baslangic(const FiyatKartBilgisi &bilgi);

    std::optional<FiyatGrubu> seciliGrup() const;
    bool grupSecilebilir() const;
    bool dogrulanabilir() const;
    // The suggested group assignment awaits verification: the checkbox or the amber line shows.
    bool dogrulamaGosterilir() const;
    QList<DpxSecenek<qint64>> grupSecenekleri() const;
    static QString grupEtiketi(const FiyatGrubu &grup);
    QString gruptanNotu(bool satis) const;
    KartFiyatSonucu kaydet() const;
};

class KartFiyatGovdesi : public QWidget {
    Q_OBJECT
public:
    KartFiyatGovdesi(DepoFiyatIstemci &istemci, FiyatKartBilgisi bilgi, const FiyatArayuzu *arayuz = nullptr,
                     QWidget *ust = nullptr);

    const KartFiyatFormu &form() const { return form_; }
    // "Önizle ve Kaydet": the checks, the removal question, then the preview and apply; closes the
    // dialog with yes once applied.
    QCoro::Task<> kaydet();
    bool mesgul() const;
    // The window's editor state, which the apply keeps busy; until then (a body alone) one of its
    // own.
    void durumAyarla(DpxFormDurumu &durum);
    // A value changed since the dialog opened.
    bool kirli() const;

    DpxMiniSecim<QString> *pbSecimi() const { return pb_; }
    DpxGirdi *listeAlani() const { return liste_; }
    DpxSecici<qint64> *grupSecici() const { return grup_; }
    DpxOnayKutusu *kuralKutusu() const { return kural_; }
    DpxOnayKutusu *dogrulamaKutusu() const { return dogrula_; }
    DpxMiniSecim<QString> *satisModu() const { return satisMod_; }
    DpxMiniSecim<QString> *alisModu() const { return alisMod_; }
    DpxGirdi *satisOrani() const { return satisOran_; }
    DpxGirdi *satisTutari() const { return satisTutar_; }
    DpxGirdi *elleNet() const { return elleNet_; }
    DpxGirdi *alisOrani() const { return alisOran_; }
    DpxGirdi *alisTutari() const { return alisTutar_; }
    QLabel *satisNotu() const { return satisNotu_; }
    QLabel *alisNotu() const { return alisNotu_; }

Q_SIGNALS:
    void uygulandi();

private:
    void yenile();

    DepoFiyatIstemci &istemci_;
    const FiyatArayuzu *arayuz_;
    KartFiyatFormu form_;
    KartFiyatFormu ilk_;
    QPointer<DpxFormDurumu> durum_;
    DpxMiniSecim<QString> *pb_;
    QWidget *erpYok_;
    QLabel *erpYokNotu_;
    QWidget *erp_;
    DpxAlan *listeAlani_;
    DpxGirdi *liste_;
    DpxSecici<qint64> *grup_;
    DpxGirdi *grupYok_;
    DpxAlan *grupAlani_;
    DpxOnayKutusu *dogrula_;
    QLabel *dogrulanamaz_;
    DpxOnayKutusu *kural_;
    DpxMiniSecim<QString> *satisMod_;
    QLabel *satisNotu_;
    DpxAlan *satisOranAlani_;
    DpxGirdi *satisOran_;
    DpxAlan *satisTutarAlani_;
    DpxGirdi *satisTutar_;
    DpxAlan *elleNetAlani_;
    DpxGirdi *elleNet_;
    DpxMiniSecim<QString> *alisMod_;
    QLabel *alisNotu_;
    DpxAlan *alisOranAlani_;
    DpxGirdi *alisOran_;
    DpxAlan *alisTutarAlani_;
    DpxGirdi *alisTutar_;
};

// Opens the dialog (a click outside does not close it); yes only when a change was applied.
QCoro::Task<bool> kartFiyatPenceresi(QWidget *baglam, DepoFiyatIstemci &istemci, FiyatKartBilgisi bilgi,
                                     const FiyatArayuzu *arayuz = nullptr);

} // namespace tarvix
