#pragma once

// The two windows of the marketplace expenses screen: advertising spend pasted from a spreadsheet
// ("Excel'den yapıştır") and one spend typed in ("Reklam harcaması"). Each builds the body the
// screen posts and hands it to the screen's write (gonder) while it stays open, busy: its buttons
// do nothing until the answer is in, so two presses send one request. A stored write closes the
// window; a refusal stays in it under the fields; an open outcome closes it and the screen says so.

#include "app/ekranlar/muhasebe/raporlar/pazar_gider_denetleyici.h"
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_yapistir.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

#include <qcoro/qcorotask.h>

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace tarvix {

class DpxSayiSatiri;

class DpxFormDurumu;
class DpxFormPenceresi;

// marketplace key → name, in the order to offer them.
using PgAdlar = QList<std::pair<QString, QString>>;
// The screen's write of a window's body: how it ended and the server's text.
struct PgGonderimSonucu {
    PazarGiderDenetleyici::Sonuc sonuc = PazarGiderDenetleyici::Sonuc::reddedildi;
    QString mesaj;
};
using PgGonder = std::function<QCoro::Task<PgGonderimSonucu>(Json govde)>;

// What both windows share: the marketplaces offered and the one chosen, the error shown, and the
// send that keeps the window busy until the screen's write has answered.
class PgPenceresi : public QWidget {
    Q_OBJECT
public:
    void pazaryeriSec(const QString &kod);
    QString hata() const { return hata_; }
    // Something typed or pasted: closing asks first.
    virtual bool kirli() const = 0;
    // The window's write, unless one is on its way: the body checked (the error set when it is
    // not whole) and handed to the screen's write; a stored or open outcome closes the window, a
    // refusal shows the failure's sentence followed by the server's text.
    QCoro::Task<> gonder();

    DpxFormPenceresi *pencere = nullptr;

protected:
    // ad: the window's object name; basarisiz: what a refusal's text follows. The first
    // marketplace is the chosen one.
    PgPenceresi(const char *ad, const char *basarisiz, PgAdlar pazaryerleri, PgGonder gonder, QWidget *ust);
    // The window's column, margin-less, 12 px between its parts.
    QVBoxLayout *kok() const { return kok_; }
    // The body to send, or none with hata_ set.
    virtual std::optional<Json> yazilacak() = 0;
    // Shows hata_ (and what else depends on it).
    virtual void hatayiCiz() = 0;
    // The editor state the send is busy on: the window's.
    DpxFormDurumu &durum();

    PgAdlar pazaryerleri_;
    QString pazaryeri_;
    QString hata_;

private:
    QString basarisiz_;
    PgGonder gonder_;
    QVBoxLayout *kok_ = nullptr;
};

class PgYapistirPenceresi : public PgPenceresi {
    Q_OBJECT
public:
    static constexpr int kOnizleme = 8;

    PgYapistirPenceresi(PgAdlar pazaryerleri, PgGonder gonder, QWidget *ust = nullptr);

    // The pasted text: parsed again, the columns the detected ones, the error cleared.
    void metinAyarla(const QString &metin);
    void sutunSec(int tarih, int tutar, int kampanya);
    void kdvYaz(const QString &metin);
    void dahilAyarla(bool dahil);

    const PgTablo &tablo() const { return tablo_; }
    int tarihSutunu() const { return tarih_; }
    int tutarSutunu() const { return tutar_; }
    int kampanyaSutunu() const { return kampanya_; }
    // The preview's lines (at most kOnizleme, each with whether it is imported) and the summary.
    QList<std::pair<QString, bool>> onizleme() const;
    QString ozet() const;
    // The map the screen posts, or none (the error set) when no row can be imported.
    std::optional<Json> sonuc();
    QCoro::Task<> aktar() { return gonder(); }
    bool kirli() const override { return !metin_.trimmed().isEmpty(); }

private:
    void cozumle(const QString &metin);
    void ciz();
    void hatayiCiz() override { ciz(); }
    std::optional<Json> yazilacak() override { return sonuc(); }

    QString metin_;
    QString kdv_ = QStringLiteral("20");
    PgTablo tablo_;
    int tarih_ = -1, tutar_ = -1, kampanya_ = -1;
    bool dahil_ = false;
    QPlainTextEdit *alan_ = nullptr;
    QWidget *sutunlar_ = nullptr;
    QWidget *onizlemeKutusu_ = nullptr;
    QLabel *hataYazisi_ = nullptr;
};

class PgHarcamaPenceresi : public PgPenceresi {
    Q_OBJECT
public:
    PgHarcamaPenceresi(PgAdlar pazaryerleri, PgGonder gonder, QWidget *ust = nullptr);

    void tarihYaz(const QString &m) { tarih_ = m; }
    void tutarYaz(const QString &m);
    void kampanyaYaz(const QString &m) { kampanya_ = m; }
    void kdvYaz(const QString &m) { kdv_ = m; }
    void dahilAyarla(bool d) { dahil_ = d; }
    QString tarih() const { return tarih_; }
    // What the amount field reads as, shown under it before saving ("" while empty).
    QString okunanTutar() const;
    // The body, or none with the error set: the amount first, then the date.
    std::optional<Json> govde();
    QCoro::Task<> kaydet() { return gonder(); }
    // An amount or a campaign typed.
    bool kirli() const override { return !tutar_.trimmed().isEmpty() || !kampanya_.trimmed().isEmpty(); }

private:
    void hatayiCiz() override;
    std::optional<Json> yazilacak() override { return govde(); }

    QString tarih_;
    QString tutar_;
    QString kampanya_;
    QString kdv_ = QStringLiteral("20");
    bool dahil_ = false;
    DpxSayiSatiri *okunan_ = nullptr;
    QLabel *hataYazisi_ = nullptr;
};

// The windows as modal dialogs; true when their write was stored.
QCoro::Task<bool> pgYapistirPenceresi(QWidget *baglam, PgAdlar pazaryerleri, PgGonder gonder);
QCoro::Task<bool> pgHarcamaPenceresi(QWidget *baglam, PgAdlar pazaryerleri, PgGonder gonder);

} // namespace tarvix
