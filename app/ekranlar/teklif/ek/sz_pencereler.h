#pragma once

// The contract screens' windows: the contract-clause window, the library-clause window and the
// new-contract window, each a body on the save step of sz_pencere_govdesi.h. A new clause of
// either kind is a create on the uncertain-write flow (tanim_olusturma.h): while its outcome is
// open the window shows the band and holds the input.

#include "app/ekranlar/teklif/ek/sz_pencere_govdesi.h"
#include "app/ekranlar/teklif/ek/tanim_olusturma.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLineEdit;

namespace tarvix {

class DpxFormPenceresi;
class DpxGirdi;
class DpxOnayKutusu;
class Kapsayici;
class ZenginGirdi;
struct SzSorular;
template <class T> class DpxSecici;

namespace sz {
class TarihGirdi;
}

// A clause of a contract: its title (not required, at most 255 code points) and its text.
class MaddePenceresi : public TanimOlusturmaGovdesi {
    Q_OBJECT
public:
    using Kaydet = std::function<QCoro::Task<QString>(QString baslik, QString icerik)>;
    // olusturma: a new clause's flow, whose body is kimlik with the title and text (kaydet then
    // goes unused); none saves through kaydet.
    MaddePenceresi(SzSorular &sorular, const QString &baslik, const QString &icerikHtml, Kaydet kaydet,
                   TanimOlusturma olusturma = {}, Json kimlik = {}, QWidget *ust = nullptr);

    DpxGirdi *baslikGirdisi() const { return baslik_; }
    ZenginGirdi *icerikGirdisi() const { return icerik_; }
    QCoro::Task<> kaydet() override;
    bool kirli() const override;

private:
    static QCoro::Task<QVariant> kaydetIc(Kaydet kaydet, QString baslik, QString html);

    DpxGirdi *baslik_;
    ZenginGirdi *icerik_;
    QString ilkBaslik_, ilkIsaretleme_, ilkHtml_;
    Kaydet kaydet_;
    Json kimlik_;
};

// A clause of the library: title, category with the quick choices, text, the internal note and
// the mandatory mark.
class KutuphanePenceresi : public TanimOlusturmaGovdesi {
    Q_OBJECT
public:
    using Kaydet = std::function<QCoro::Task<QString>(Json govde)>;
    // olusturma: a new clause's flow (kaydet then goes unused); none saves through kaydet.
    KutuphanePenceresi(SzSorular &sorular, std::optional<Json> kayit, QStringList kategoriler, Kaydet kaydet,
                       TanimOlusturma olusturma = {}, QWidget *ust = nullptr);

    static QString baslik(const std::optional<Json> &kayit);
    DpxGirdi *baslikGirdisi() const { return baslik_; }
    DpxGirdi *kategoriGirdisi() const { return kategori_; }
    DpxGirdi *riskGirdisi() const { return risk_; }
    ZenginGirdi *icerikGirdisi() const { return icerik_; }
    DpxOnayKutusu *zorunluKutusu() const { return zorunlu_; }
    // The body the save sends.
    Json govde() const;
    QCoro::Task<> kaydet() override;
    bool kirli() const override;

private:
    std::optional<Json> kayit_;
    DpxGirdi *baslik_;
    DpxGirdi *kategori_;
    DpxGirdi *risk_;
    ZenginGirdi *icerik_;
    DpxOnayKutusu *zorunlu_;
    Json ilk_;
    QString ilkIsaretleme_, ilkHtml_;
    Kaydet kaydet_;
};

// A new contract: title, customer, subject, start and duration (whole months by the kit's
// reader). Its create is on the uncertain-write flow (held under the band while open, read back
// from the newest contracts); it closes with the new contract's id and shows the server's
// message.
class YeniSozlesmePenceresi : public TanimOlusturmaGovdesi {
    Q_OBJECT
public:
    YeniSozlesmePenceresi(Kapsayici &oturum, QList<Json> cariler, const QString &bugun,
                          QWidget *ust = nullptr);

    DpxGirdi *baslikGirdisi() const { return baslik_; }
    DpxGirdi *konuGirdisi() const { return konu_; }
    DpxGirdi *sureGirdisi() const { return sure_; }
    sz::TarihGirdi *baslangicGirdisi() const { return baslangic_; }
    DpxSecici<qint64> *cariSecici() const { return cari_; }
    // The body the save sends, once the checks passed.
    Json govde() const;
    QCoro::Task<> kaydet() override;
    bool kirli() const override;

private:
    DpxGirdi *baslik_;
    DpxSecici<qint64> *cari_;
    DpxGirdi *konu_;
    sz::TarihGirdi *baslangic_;
    DpxGirdi *sure_;
    qint64 cariId_ = 0;
    QString ilkBaslangic_;
    bool acikti_ = false;
};

// The contract-clause window over baglam: the server's message when it saved.
QCoro::Task<std::optional<QString>> maddePenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                     QString pencereBasligi, QString baslik,
                                                     QString icerikHtml, MaddePenceresi::Kaydet kaydet,
                                                     TanimOlusturma olusturma = {}, Json kimlik = {});
// The library-clause window over baglam (kayit none: a new clause).
QCoro::Task<std::optional<QString>> kutuphanePenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                         std::optional<Json> kayit, QStringList kategoriler,
                                                         KutuphanePenceresi::Kaydet kaydet,
                                                         TanimOlusturma olusturma = {});

} // namespace tarvix
