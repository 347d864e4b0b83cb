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

class CsYazici;
class FinHata;
class DpxAlan;
class DpxFormPenceresi;
class FinBelirsizBant;
class FinNot;
class Kapsayici;
template <class T> class DpxOtomatik;

// What both windows share: the frame, the options watched, the open-write band, the error note.
class CsPencereGovdesi : public QWidget {
    Q_OBJECT
public:
    CsPencereGovdesi(Kapsayici &oturum, CsYazici *yazici, QWidget *ust = nullptr);
    ~CsPencereGovdesi() override;

    DpxFormPenceresi *pencere = nullptr;
    std::shared_ptr<std::optional<CsYazmaSonucu>> sonuc = std::make_shared<std::optional<CsYazmaSonucu>>();

    bool mesgul() const;
    const QMap<QString, QString> &hatalar() const { return hatalar_; }
    QString genelHata() const;
    std::optional<CsFormSecenekleri> secenekler() const;
    // The customer right of a ledger posting: the loaded options' and not refused in this sign-in.
    bool cariHakki() const;
    CsYazici &yazici() const { return *yazici_; }
    // The editor window it stands in: the fields go under their body keys, the errors of
    // hatalar() under them.
    void pencereyeKoy(DpxFormPenceresi *cerceve);
    // The values differ from the ones it opened with.
    virtual bool kirli() const = 0;
    virtual QCoro::Task<> kaydet() = 0;
    // Redraws after the values were set from outside (tests, the picker).
    void tazele() { yenile(); }

protected:
    virtual void yenile() = 0;
    virtual void alanlariKaydet() = 0;
    void hatalariGoster();
    // Saved: the result goes to the caller.
    void bitir();
    void altKoy();
    void genelHataAyarla(const QString &m);
    QCoro::Task<> gonder(Json govde);
    QCoro::Task<> yeniden();
    // What the window does with a send's or resend's outcome.
    void sonuclandir(FinYaziciTemeli::Sonuc s);
    QCoro::Task<> kaydedildi();
    void bandiCiz();
    // A refusal of the step because the record moved on: the error names where it is now.
    virtual QString reddiMetni(const FinHata &h) const { return h.message(); }

    Kapsayici &oturum_;
    CsYazici *yazici_;
    struct Izleme;
    std::unique_ptr<Izleme> izleme_;
    QVBoxLayout *kok_;
    FinBelirsizBant *bant_ = nullptr;
    FinNot *hataNotu_ = nullptr;
    QMap<QString, QString> hatalar_;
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
    FinNot *etkiNotu_ = nullptr;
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
    QWidget *hesapYeri_ = nullptr;
    DpxAlan *hesapAlani_ = nullptr;
    DpxAlan *ciroAlani_ = nullptr;
    CsCariSecici *ciro_ = nullptr;
    QWidget *defterKutusu_ = nullptr;
    FinNot *cariUyarisi_ = nullptr;
    FinNot *etkiNotu_ = nullptr;
    QString hesapImzasi_;
};

// Complete with true when the window saved (and told the result), false when it closed without.
QCoro::Task<bool> csFormu(QWidget *baglam, Kapsayici &oturum, std::optional<CekSenet> kayit = std::nullopt,
                          QString yon = QStringLiteral("alinan"));
QCoro::Task<bool> csDurumPenceresi(QWidget *baglam, Kapsayici &oturum, CekSenet kayit, QString hedef);

} // namespace tarvix
