#pragma once

// The contract screens' windows: the save step they share (SzPencereGovdesi::gonder: busy, the
// opener's save, closed with the server's message, or open with the failure over the input), the
// contract-clause window, the library-clause window and the new-contract window. Each is a body
// put in the kit's editor window (DpxFormPenceresi), which asks before typed input is dropped and
// does not close while a save runs.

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

class SzPencereGovdesi : public QWidget {
    Q_OBJECT
public:
    explicit SzPencereGovdesi(SzSorular &sorular, QWidget *ust = nullptr);

    bool mesgul() const { return mesgul_; }
    SzSorular &sorular() const { return sorular_; }
    // The value the window closed with, once it did.
    const std::optional<QVariant> &sonuc() const { return sonuc_; }
    void pencereAyarla(DpxFormPenceresi *pencere) { pencere_ = pencere; }
    virtual QCoro::Task<> kaydet() = 0;
    // The input differs from what the window opened with.
    virtual bool kirli() const = 0;

Q_SIGNALS:
    void bitti(const QVariant &sonuc);

protected:
    // Runs the save: busy meanwhile; closes with its value, or stays open with the failure shown
    // under hataBasligi.
    QCoro::Task<> gonder(std::function<QCoro::Task<QVariant>()> eylem,
                         QString hataBasligi = QStringLiteral("Kaydedilemedi"));
    // The save of a body whose answer is the text to show: gonder, the window closing with it.
    QCoro::Task<> govdeGonder(std::function<QCoro::Task<QString>(Json)> kaydet, Json govde,
                              QString hataBasligi = QStringLiteral("Kaydedilemedi"));
    QCoro::Task<> uyar(QString baslik, QString detay = {});
    void mesgulAyarla(bool mesgul);
    void bitir(const QVariant &sonuc);
    // The field takes the focus after this turn, once the window that is being shown has set its
    // own; nothing when the field has gone meanwhile.
    static void sonraOdakla(QWidget *alan);
    // An open outcome was shown by the last save.
    bool belirsizGoruldu() const { return belirsizGoruldu_; }
    // The editor window the body was put in, once it was.
    DpxFormPenceresi *pencere() const { return pencere_; }

    SzSorular &sorular_;

private:
    QPointer<DpxFormPenceresi> pencere_;
    bool mesgul_ = false;
    bool belirsizGoruldu_ = false;
    std::optional<QVariant> sonuc_;
};

// Opens the body in an editor window titled baslik: the value it closed with, none when it was
// closed without saving.
QCoro::Task<std::optional<QVariant>> szPencereAc(QWidget *baglam, SzPencereGovdesi *govde, QString baslik,
                                                 qreal enFazlaGenislik,
                                                 QString birincil = QStringLiteral("Kaydet"));

// A clause of a contract: its title (not required, at most 255 code points) and its text.
class MaddePenceresi : public SzPencereGovdesi {
    Q_OBJECT
public:
    using Kaydet = std::function<QCoro::Task<QString>(QString baslik, QString icerik)>;
    MaddePenceresi(SzSorular &sorular, const QString &baslik, const QString &icerikHtml, Kaydet kaydet,
                   QWidget *ust = nullptr);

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
};

// A clause of the library: title, category with the quick choices, text, the internal note and
// the mandatory mark.
class KutuphanePenceresi : public SzPencereGovdesi {
    Q_OBJECT
public:
    using Kaydet = std::function<QCoro::Task<QString>(Json govde)>;
    KutuphanePenceresi(SzSorular &sorular, std::optional<Json> kayit, QStringList kategoriler, Kaydet kaydet,
                       QWidget *ust = nullptr);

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

// A new contract: title, customer, subject, start and duration. Closes with the new contract's id.
class YeniSozlesmePenceresi : public SzPencereGovdesi {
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
    // An open outcome happened here: the list reloads when the window closes.
    bool belirsizOldu() const { return belirsizGoruldu(); }

private:
    static QCoro::Task<QVariant> olustur(QPointer<YeniSozlesmePenceresi> ben, Kapsayici *oturum, Json govde);

    Kapsayici &oturum_;
    DpxGirdi *baslik_;
    DpxSecici<qint64> *cari_;
    DpxGirdi *konu_;
    sz::TarihGirdi *baslangic_;
    DpxGirdi *sure_;
    qint64 cariId_ = 0;
    QString ilkBaslangic_;
};

// The contract-clause window over baglam: the server's message when it saved.
QCoro::Task<std::optional<QString>> maddePenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                     QString pencereBasligi, QString baslik,
                                                     QString icerikHtml, MaddePenceresi::Kaydet kaydet);
// The library-clause window over baglam (kayit none: a new clause).
QCoro::Task<std::optional<QString>> kutuphanePenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                         std::optional<Json> kayit, QStringList kategoriler,
                                                         KutuphanePenceresi::Kaydet kaydet);

} // namespace tarvix
