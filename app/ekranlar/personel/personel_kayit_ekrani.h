#pragma once

// "/personel/izin", "/personel/mesai", "/personel/avans", "/personel/performans": one screen for
// every record type, on the kit's list card over the paged list: the status chips with their
// counts, the person picker, the date range and the search (its pause 320 ms), the page of
// records with columns by the type's flags and the amount total, the pager, the row actions
// (status changes through the status window, edit in the record window, delete after a
// confirmation or the lock with its reason), the inline new-record card on wide windows and, for
// leave and overtime, the month calendar in the list's place.

#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/ekranlar/personel/personel_iskelet.h"
#include "app/ekranlar/personel/personel_listeler.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/ekranlar/personel/personel_sorgulari.h"
#include "app/kit/ikon.h"

#include <QDate>
#include <QPointer>

#include <functional>
#include <optional>
#include <tuple>

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxListeKarti;
class FormBekcisi;
class KayitFormu;
class KayitTakvimi;
class PrHap;
struct DpxSutun;

class KayitListeDenetleyici : public SayfaliListe<PrKayitSorgusu, KayitListesi> {
public:
    static constexpr std::chrono::milliseconds kAramaBeklemesi{320};
    KayitListeDenetleyici(Kapsayici &oturum, PrKayitSorgusu sorgu, QObject *ust = nullptr);
};

// One action of a record's row: its stable name ("gecis-<id>-<target>", "duzenle-<id>",
// "sil-<id>"), its look and, for a lock, the reason in its tooltip.
struct KayitEylemi {
    enum class Tur { gecis, duzenle, sil, kilit };
    Tur tur = Tur::gecis;
    QString kimlik{};
    QString etiket{};
    Ikon simge{};
    bool birincil = false;
    QString ipucu{};
    KayitGecisi gecis{};
};
// What a row offers: the changes by the rights and the record's own list, edit, delete or its lock.
QList<KayitEylemi> kayitSatirEylemleri(const KayitSatiri &kayit, const KayitTuru &tur,
                                       const PersonelIzinleri &izinler);
// The table's column titles for the type (the actions' column last, untitled). olculen: what each
// column's cells of the page were measured to need; a fixed column is that wide at least and
// gives its room down to it to the person and the record while they are drawn shortened.
QList<DpxSutun> kayitSutunlari(const KayitTuru &tur, const QList<qreal> &olculen = {});
// The date cell's text by the type.
QString kayitTarihMetni(const KayitSatiri &kayit, const KayitTuru &tur);
// The empty list's text: a filter set, or none.
QString kayitBosMetni(const PrKayitSorgusu &sorgu, const KayitTuru &tur);
// The footer's total: the page's when sent, else the rows' sum unless hidden; none when hidden.
std::optional<double> kayitTutarToplami(const KayitListesi &sayfa);

class PersonelKayitEkrani : public PersonelIskelet {
    Q_OBJECT
public:
    static constexpr int kSatirIciEsigi = 1280;
    static constexpr int kFormGenisligi = 340;

    PersonelKayitEkrani(Kapsayici &oturum, PrKayitSorgusu sorgu, QWidget *ust = nullptr);
    ~PersonelKayitEkrani() override;

    KayitListeDenetleyici &liste() const { return *liste_; }
    const KayitTuru &tur() const { return tur_; }
    DpxListeKarti *kart() const { return kart_; }
    DpxGirdi *arama() const { return arama_; }
    KayitFormu *satirIciForm() const;
    KayitTakvimi *takvim() const;
    DpxDugme *yeniDugmesi() const;
    FormBekcisi &bekci() const { return *bekci_; }
    QString gorunum() const { return gorunum_; }
    PersonelIzinleri izinler() const;

    void _filtrele(const PrKayitSorgusu &sorgu);
    void gorunumAyarla(const QString &gorunum);
    void ayAyarla(const QDate &ay);
    // The range picker; a test hands its own.
    void
    aralikSoruAyarla(std::function<QCoro::Task<std::optional<std::pair<QDate, QDate>>>(QDate, QDate)> soru) {
        aralikSoru_ = std::move(soru);
    }
    void _aralikSec();
    // Where "today" comes from (the range picker's years, the calendar's month).
    void bugunAyarla(std::function<QDate()> bugun);
    // The record window for a new record of the type starting on those days.
    void _yeni(std::optional<QDate> bas = std::nullopt, std::optional<QDate> bit = std::nullopt);
    // A row's action by its name, as a click on it would run it.
    bool eylemCalistir(const QString &kimlik);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void ciz();
    void basligiKur();
    void suzgecleriKur();
    void hapSatiriKur();
    void suzgecSatiriKur();
    void satirlariKur(const KayitListesi &sayfa, const PersonelIzinleri &izin);
    void formuYerlestir();
    bool satirIciGoster() const;
    PersonelSecenekleri secenekler() const;
    void eylem(const KayitSatiri &kayit, const KayitEylemi &e);
    QCoro::Task<> aralikSor();
    // The rows of a page read afresh settle the open changes an earlier run left that they show:
    // a record already in the change's target was stored.
    QCoro::Task<> acikDegisiklikleriOku(QList<KayitSatiri> satirlar);
    QCoro::Task<> pencereAc(std::optional<QDate> bas, std::optional<QDate> bit,
                            std::optional<KayitSatiri> mevcut);

    Kapsayici &oturum_;
    KayitListeDenetleyici *liste_;
    PersonelSecenekSaglayici::Izleme secenek_;
    KayitTuru tur_;
    QString gorunum_ = QStringLiteral("liste");
    QDate ay_;
    std::function<QDate()> bugun_;
    std::function<QCoro::Task<std::optional<std::pair<QDate, QDate>>>(QDate, QDate)> aralikSoru_;

    QWidget *govde_;
    QWidget *durumYeri_;
    QWidget *formYeri_;
    QWidget *listeSutunu_;
    QWidget *takvimYeri_;
    DpxListeKarti *kart_;
    QPointer<KayitFormu> form_;
    QPointer<KayitTakvimi> takvim_;
    QWidget *suzgecler_ = nullptr;
    QWidget *hapSatiri_ = nullptr;
    // The chip row's chips by the status each selects, and the counts they were made with.
    QList<std::pair<QPointer<PrHap>, QString>> haplar_;
    QList<std::optional<qint64>> hapSayilari_;
    QWidget *suzgecSatiri_ = nullptr;
    std::tuple<qint64, QString, QString, qsizetype> suzgecDurumu_;
    DpxGirdi *arama_ = nullptr;
    QPointer<DpxDugme> yeni_;
    FormBekcisi *bekci_;
    QString baslikDurumu_;
    std::optional<PrKayitSorgusu> suzgecSorgusu_;
    std::optional<QList<std::pair<QString, qint64>>> sayacDurumu_;
    QList<std::pair<KayitSatiri, QList<KayitEylemi>>> satirEylemleri_;
    bool acikBakiliyor_ = false;
};

} // namespace tarvix
