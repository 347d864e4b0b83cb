#pragma once

// The cheques and notes' two write windows on the kit's editor window (DpxFormPenceresi) and the
// account picker they share: the form (a new record or an edit; an edit sends only the changed
// keys, a record past its first status keeps its amount, account, kind and direction) and the
// status window of one step, which says beforehand what the step posts. Ctrl+S or Ctrl+Enter
// saves; a window cannot be closed while it saves and asks before changed values are dropped;
// server field errors stand under the field of their key. Both write on the uncertain-write flow
// (CsYazici): an open outcome offers only "stored" or the same write again, and reloads the list
// and drawer behind at once. The customer right a ledger posting needs is taken from the loaded
// options only.

#include "app/ekranlar/finans/cek_senet/cs_form_mantigi.h"
#include "app/ekranlar/finans/cek_senet/cs_istemci.h"
#include "app/ekranlar/finans/cek_senet/cs_yazma.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/fin_yazma_govdesi.h"
#include "app/ekranlar/finans/ortak/cs_cari_secici.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QVBoxLayout;

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class DpxAlan;
class FinHesapYeri;
class FinNot;
class Kapsayici;
template <class T> class DpxOtomatik;

// What both windows share: the writer's body (its band, error line and outcomes), the options
// watched and the field errors kept by key.
class CsPencereGovdesi : public FinYazmaGovdesi<CsYazmaSonucu> {
    Q_OBJECT
public:
    CsPencereGovdesi(Kapsayici &oturum, CsYazici *yazici, QWidget *ust = nullptr);
    ~CsPencereGovdesi() override;

    const QMap<QString, QString> &hatalar() const { return hatalar_; }
    std::optional<CsFormSecenekleri> secenekler() const;
    // The customer right of a ledger posting: the loaded options' and not refused in this sign-in.
    bool cariHakki() const;
    // The editor window it stands in: the fields go under their body keys, the errors of
    // hatalar() under them, the focus inside it.
    void pencereyeKoy(DpxFormPenceresi *cerceve) override;
    // The values differ from the ones it opened with.
    virtual bool kirli() const = 0;
    virtual QCoro::Task<> kaydet() = 0;
    // Redraws after the values were set from outside (tests, the picker).
    void tazele() { yenile(); }

protected:
    void hatalariGoster();
    // An account picker whose pick goes into id and ad (which outlive it), takes the error under
    // hataAnahtari away and draws again.
    CsCariSecici *cariSecici(qint64 &id, QString &ad, const QString &hataAnahtari, bool kilit,
                             const QString &ipucu);
    // The foot both windows end with: the description (into aciklama), the note of what the save
    // posts (of the kind etkiTuru), the open write's band and the error line; then the first draw.
    // Gives the description's field.
    DpxAlan *altKoy(QString &aciklama, FinNotTuru etkiTuru);
    void hatalariTemizle() override { hatalar_.clear(); }
    void reddiGoster(const FinHata &h) override;
    // A refusal of the step because the record moved on: the error names where it is now.
    virtual QString reddiMetni(const FinHata &h) const { return h.message(); }

    Kapsayici &oturum_;
    struct Izleme;
    std::unique_ptr<Izleme> izleme_;
    QMap<QString, QString> hatalar_;
    FinNot *etkiNotu_ = nullptr;
};

class CsFormuGovdesi : public CsPencereGovdesi {
    Q_OBJECT
public:
    CsFormuGovdesi(Kapsayici &oturum, std::optional<CekSenet> kayit, QString yon, QWidget *ust = nullptr);

    const CsFormDegerleri &degerler() const { return d_; }
    CsFormDegerleri &degerler() { return d_; }
    bool kilitli() const { return csKilitli(kayit_); }
    QStringList etkiler() const;
    const std::optional<CekSenet> &kayit() const { return kayit_; }
    QCoro::Task<> kaydet() override;
    bool kirli() const override { return !(d_ == ilk_); }

protected:
    void yenile() override;
    void alanlariKaydet() override;

private:
    std::optional<CekSenet> kayit_;
    CsFormDegerleri d_;
    CsFormDegerleri ilk_;
    QMap<QString, DpxAlan *> alanlar_;
    QWidget *defterSatiri_ = nullptr;
    QWidget *bankaYeri_ = nullptr;
    CsCariSecici *cari_ = nullptr;
    QWidget *yonIpucu_ = nullptr;
};

class CsDurumGovdesi : public CsPencereGovdesi {
    Q_OBJECT
public:
    CsDurumGovdesi(Kapsayici &oturum, CekSenet kayit, QString hedef, QWidget *ust = nullptr);

    const CsGecis &gecis() const { return gecis_; }
    CsDurumDegerleri &degerler() { return d_; }
    qint64 seciliHesap() const;
    QStringList etkiler() const;
    Json govde() const;
    QCoro::Task<> kaydet() override;
    bool kirli() const override { return !(d_ == ilk_); }

protected:
    void yenile() override;
    void alanlariKaydet() override;
    QString reddiMetni(const FinHata &h) const override;

private:
    CekSenet kayit_;
    CsGecis gecis_;
    CsDurumDegerleri d_;
    CsDurumDegerleri ilk_;
    FinHesapYeri *hesapYeri_ = nullptr;
    DpxAlan *hesapAlani_ = nullptr;
    DpxAlan *ciroAlani_ = nullptr;
    CsCariSecici *ciro_ = nullptr;
    QWidget *defterKutusu_ = nullptr;
    FinNot *cariUyarisi_ = nullptr;
};

// Complete with true when the window saved (and told the result), false when it closed without.
QCoro::Task<bool> csFormu(QWidget *baglam, Kapsayici &oturum, std::optional<CekSenet> kayit = std::nullopt,
                          QString yon = QStringLiteral("alinan"));
QCoro::Task<bool> csDurumPenceresi(QWidget *baglam, Kapsayici &oturum, CekSenet kayit, QString hedef);

} // namespace tarvix
