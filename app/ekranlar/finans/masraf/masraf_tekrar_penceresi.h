#pragma once

// The expense categories window: every category with its usage, adding one, renaming and removing
// (a category in use is only deactivated by the server). Its writes go on the uncertain-write flow
// (MasrafYazici) under a request id kept while the same thing is asked again, and every success
// steps FinTazeleme, which reloads the list, the form options and the expense lists.

#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/masraf/masraf_istemci.h"
#include "app/ekranlar/finans/masraf/masraf_yazma.h"
#include "app/kit/dpx_onay.h"

#include <QDate>
#include <QMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QVBoxLayout;

namespace tarvix {

class DpxAlan;
class DpxGirdi;
class DpxDugme;
class DpxFormDurumu;
class DpxFormPenceresi;
class DpxPencere;
class DpxTablo;
class FinCekmeceGovde;
class FinNot;
class FinTarihKutusu;
class FinTutarAlani;
class Kapsayici;

class MasrafKalemleriPenceresi : public QWidget {
    Q_OBJECT
public:
    MasrafKalemleriPenceresi(Kapsayici &oturum, FinYetki yetki, QWidget *ust = nullptr);
    ~MasrafKalemleriPenceresi() override;

    QString hata() const { return hata_; }
    qint64 adlandirilan() const { return adlandirilan_; }
    DpxGirdi *yeniAlani() const { return yeni_; }
    void adlandirmayaBasla(const MasrafKalemi &k);
    void adlandirmaMetni(const QString &m) { adMetni_ = m; }
    QCoro::Task<> ekle();
    QCoro::Task<> adlandir(MasrafKalemi k);
    // After the confirmation.
    QCoro::Task<> kaldir(MasrafKalemi k);

private:
    void yenile();
    QCoro::Task<> kaldirSor(MasrafKalemi k);

    Kapsayici &oturum_;
    FinYetki yetki_;
    struct Izleme;
    std::unique_ptr<Izleme> izleme_;
    DpxGirdi *yeni_ = nullptr;
    DpxDugme *ekleDugmesi_ = nullptr;
    FinNot *hataNotu_ = nullptr;
    QWidget *liste_ = nullptr;
    QString hata_;
    QString adMetni_;
    qint64 adlandirilan_ = 0;
    qint64 mesgul_ = 0;
    bool ekleniyor_ = false;
};

// Shows the window as a modal box a click outside closes; completes when it is closed.
QCoro::Task<> masrafKalemleriPenceresi(QWidget *baglam, Kapsayici &oturum, FinYetki yetki);

// The two lines of the drawer's "Sıklık" and "Ödeme" cells (the second may be empty).
std::pair<QString, QString> masrafTekrarSiklik(const MasrafTekrari &t);
std::pair<QString, QString> masrafTekrarOdeme(const MasrafTekrari &t);

// The recurring templates' drawer: the active count and the estimated monthly load, the table of
// templates with pausing and resuming, editing and deleting (one row action at a time), the link
// to the expenses a template made, and "Yeni Tekrarlı Masraf". Its writes go on the
// uncertain-write flow (MasrafYazici), so a second press after a lost answer goes under the first
// one's request id; an open outcome reloads the list and says so.
class MasrafTekrarlarGovdesi : public QWidget {
    Q_OBJECT
public:
    // How the drawer closed: nothing, show a template's expenses, or start a new one.
    struct Sonuc {
        enum class Tur { yok, masraflar, yeni } tur = Tur::yok;
        qint64 tekrarId = 0;
    };

    MasrafTekrarlarGovdesi(Kapsayici &oturum, FinYetki acanYetki, QWidget *ust = nullptr);
    ~MasrafTekrarlarGovdesi() override;

    // The table's rights: the list's "izinler", the user and the refused set.
    FinYetki tabloYetkisi() const;
    qint64 mesgul() const { return mesgul_; }
    const Sonuc &sonuc() const { return sonuc_; }
    DpxTablo *tablo() const { return tablo_; }
    // The action keys a row offers now ("durum", "duzenle", "sil"); none while any row is busy.
    QStringList eylemler(const MasrafTekrari &t) const;
    void kapat(Sonuc sonuc);

    // Without a confirmation.
    QCoro::Task<> durumDegistir(MasrafTekrari t);
    // After the confirmation.
    QCoro::Task<> sil(MasrafTekrari t);
    QCoro::Task<> silSor(MasrafTekrari t);

    // The last row action's failure text, empty after a success.
    QString hata() const { return hata_; }

    FinCekmeceGovde *cekmece = nullptr;
    // The confirmation and the error window (dpxOnay and dpxHata; tests answer them), and the
    // writes' pause before their automatic resend (the flow's own when none).
    std::function<QCoro::Task<bool>(QString, QString, DpxOnayAyari)> onayla;
    std::function<QCoro::Task<>(QString, QString)> hataGoster;
    YazmaAkisiTemeli::Bekleme bekleme;

private:
    void yenile();
    QCoro::Task<> duzenle(MasrafTekrari t);
    QCoro::Task<> calistir(MasrafTekrari t, MasrafYazici::Tur tur, Json govde, QString varsayilan);

    Kapsayici &oturum_;
    FinYetki acanYetki_;
    struct Izleme;
    std::unique_ptr<Izleme> izleme_;
    QWidget *ust_ = nullptr;
    QWidget *kutular_ = nullptr;
    DpxTablo *tablo_ = nullptr;
    FinNot *bosNot_ = nullptr;
    QWidget *durum_ = nullptr;
    qint64 mesgul_ = 0;
    QString hata_;
    Sonuc sonuc_{};
};

// Opens the drawer (820 wide); on "Oluşan" calls masraflar with the template's id, on "Yeni
// Tekrarlı Masraf" calls yeni.
QCoro::Task<> masrafTekrarlarPenceresi(QWidget *baglam, Kapsayici &oturum,
                                       std::function<void(qint64)> masraflar, std::function<void()> yeni,
                                       FinYetki yetki);

// The edit window of one template: description, amount (VAT included) and last day. Its save is
// on the flow under a request id kept while the same fields follow an open outcome.
class MasrafTekrarDuzenle : public QWidget {
    Q_OBJECT
public:
    MasrafTekrarDuzenle(Kapsayici &oturum, MasrafTekrari t, QWidget *ust = nullptr);
    ~MasrafTekrarDuzenle() override;

    void adYaz(const QString &m);
    void tutarYaz(const QString &m);
    void bitisSec(std::optional<QDate> gun);
    QString tutarMetni() const { return tutar_; }
    const std::optional<QDate> &bitis() const { return bitis_; }
    bool kaydediliyor() const;
    QString hata() const { return hata_; }
    QMap<QString, QString> hatalar() const { return hatalar_; }
    // What the save sends, or none when the amount is not above 0.
    std::optional<Json> govde() const;
    QCoro::Task<> kaydet();
    MasrafYazici &yazici() const { return *yazici_; }
    // The name, amount or last day differs from the template's (its window's close asks then).
    bool kirli() const;

    DpxFormPenceresi *pencere = nullptr;
    std::shared_ptr<std::optional<MasrafYazmaSonucu>> sonuc =
        std::make_shared<std::optional<MasrafYazmaSonucu>>();

private:
    void hatalariCiz();

    Kapsayici &oturum_;
    MasrafTekrari t_;
    QString ad_;
    QString tutar_;
    std::optional<QDate> bitis_;
    QString hata_;
    QMap<QString, QString> hatalar_;
    QMap<QString, DpxAlan *> alanlar_;
    FinTutarAlani *tutarAlani_ = nullptr;
    FinNot *hataNotu_ = nullptr;
    MasrafYazici *yazici_ = nullptr;
    // The save's: busy while the template goes (the window follows it).
    DpxFormDurumu *durum_ = nullptr;
};

// Shows the edit window; the answer of a stored save, or none.
QCoro::Task<std::optional<MasrafYazmaSonucu>> masrafTekrarDuzenle(QWidget *baglam, Kapsayici &oturum,
                                                                  MasrafTekrari t);

} // namespace tarvix
