#pragma once

// The stock synchronisation screen without its window: the watched state (the last one kept while
// a reload runs and after it fails), the matrix filters and pages, the busy cells, the applying and
// syncing flags, the last report, and the write flows (quick stock or price, removing a mapping,
// the match and send windows, saving the suggestions, a synchronisation run). Questions, toasts
// and windows go through SsyDiyaloglar, so the flows are driven without a window in tests.

#include "app/ekranlar/eticaret/ssy_gonder_veri.h"
#include "app/ekranlar/eticaret/ssy_veri.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/ekranlar/ortak/sayfali_liste.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;
template <class T, class E> class YazmaAkisi;
class EtHata;

// What a send window returns after a send: the send's own outcome, as its client read it.
using SsyGonderimSonucu = SgSonuc;

struct SsyDiyaloglar {
    struct Onay {
        QString baslik, dugme, metin;
        QStringList maddeler{};
        bool tehlike = false;
    };
    // Asks for one text (none: cancelled).
    std::function<QCoro::Task<std::optional<QString>>(QString baslik, QString metin, QString ipucu)> sor;
    std::function<QCoro::Task<bool>(Onay onay)> onay;
    std::function<QCoro::Task<>(QString baslik, QString metin)> hata;
    std::function<void(QString mesaj, QString alt, bool hata)> bildirim;
    // The match window: the saved link's message, or none.
    std::function<QCoro::Task<std::optional<QString>>(SsyDurum, SsyDepoUrunu, SsyPazaryeri)> esle;
    // The send window (with the platform code): its outcome after a send, or none.
    std::function<QCoro::Task<std::optional<SsyGonderimSonucu>>(SsyDepoUrunu, SsyPazaryeri, QString)> gonder;

    // The kit's dialogs on that widget; no windows (the screen adds its own).
    static SsyDiyaloglar kitten(QWidget *baglam);
};

// Quick entry: the typed text, spaces left out; a stock as a whole number of 0 or more, a price
// read as typed (a decimal comma, or a decimal point unless it groups thousands) above 0.
std::optional<qint64> ssyStokOku(const QString &metin);
std::optional<double> ssyFiyatOku(const QString &metin);

// What saving one match came to: stored (with the server's message) or a text to show.
struct SsyKayit {
    bool tamam = false;
    QString mesaj{};
    QString hata{};
};

// The stock-sync screen without a window, on the paged list over the session's family of its one
// state (the whole matrix in one read): the filters and pages over its rows, the row writes and
// the whole-list actions.
class SsyDenetleyici : public SayfaliListe<int, SsyDurum> {
    Q_OBJECT
public:
    static constexpr int kSayfaBoyu = 40;

    SsyDenetleyici(Kapsayici &oturum, SsyDiyaloglar diyaloglar, QObject *ust = nullptr);
    ~SsyDenetleyici() override;

    // The read.
    const std::optional<SsyDurum> &durum() const { return sonSayfa(); }
    // The failure of the last load (kept while a retry is pending), the state shown or not.
    std::exception_ptr sonHata() const;
    void yenile() { tazele(); }

    // Whether a send window is there to open ("Gönder & Eşle").
    bool gonderimVar() const { return bool(d_.gonder); }
    // The right to write, from the signed-in user.
    bool duzenleyebilir() const;

    // Filters and pages; each change goes back to the first page.
    void aramaKoy(const QString &metin);
    void pazaryeriKoy(qint64 id);
    void eslemeFiltresiKoy(const QString &filtre); // "tum", "var", "yok"
    void sayfaKoy(int sayfa);
    const QString &arama() const { return arama_; }
    const QString &eslemeFiltresi() const { return eslemeFiltresi_; }
    // The selected marketplace, 0 when it is no column (any more).
    qint64 seciliPazaryeri() const;
    QList<SsyPazaryeri> gorunenSutunlar() const;
    // The rows that pass the filters, their count, and the page shown of them (the index corrected
    // to the end). Without a search or a mapping filter every row passes and no list is made: the
    // count and the page come from the state's own rows.
    QList<const SsyDepoUrunu *> filtreliSatirlar() const;
    qsizetype filtreliSayisi() const;
    int sayfa() const;
    int sayfaSayisi() const;
    QList<const SsyDepoUrunu *> sayfaSatirlari() const;

    // Flow state.
    bool hucreMesgul(qint64 depoUrunId, qint64 pazaryeriId) const;
    bool uyguluyor() const { return uyguluyor_; }
    bool senkronluyor() const { return senkronluyor_; }
    const std::optional<SsySenkronRaporu> &rapor() const { return rapor_; }
    const QDateTime &raporZamani() const { return raporZamani_; }
    // The writes whose answer was lost, still open (the band offers to settle them).
    QList<YazmaAkisi<Json, EtHata> *> acikYazmalar() const;

    // The flows.
    QCoro::Task<> hizli(SsyDepoUrunu urun, SsyPazaryeri sutun, SsyEsleme esleme, bool fiyat);
    QCoro::Task<> kaldir(SsyDepoUrunu urun, SsyPazaryeri sutun);
    QCoro::Task<> esle(SsyDepoUrunu urun, SsyPazaryeri sutun);
    QCoro::Task<> gonder(SsyDepoUrunu urun, SsyPazaryeri sutun);
    QCoro::Task<> onerileriUygula();
    QCoro::Task<> stokSenkron();
    // The match window's save, on the flow of that marketplace product.
    QCoro::Task<SsyKayit> esleKaydet(SsyKatalogUrunu aday, qint64 depoUrunId,
                                     SsyIstemci::EsleSecenekleri secenek);

    // (degisti: the state, the filters or a flow's marks changed: redraw.)

private:
    struct Yazim {
        bool tamam = false;
        bool belirsiz = false;
        QString hata{};
        Json zarf{};
    };
    QCoro::Task<Yazim> yaz(QString yol, QString sey, SsyIstemci::Form form);
    // A cell's write as the row action sends it: the state read again after a stored or an open
    // one; yedek is the notice when the answer has no message.
    QCoro::Task<SatirYaniti> hucreYaz(QString yol, QString sey, SsyIstemci::Form form, QString yedek);
    // The cell's action: no question of its own when soru is none.
    QCoro::Task<> hucreEylemi(QString yol, QString anahtar, SsyIstemci::Form form, QString yedek,
                              QString hataBasligi, std::function<QCoro::Task<bool>()> soru);
    YazmaAkisi<Json, EtHata> *akis(const QString &yol, const QString &sey);

    Kapsayici &oturum_;
    SsyDiyaloglar d_;
    QString arama_;
    qint64 pazaryeri_ = 0;
    QString eslemeFiltresi_ = QStringLiteral("tum");
    int sayfa_ = 0;
    SatirMesgulleri *mesguller_;
    bool uyguluyor_ = false;
    bool senkronluyor_ = false;
    std::optional<SsySenkronRaporu> rapor_;
    QDateTime raporZamani_;
    QHash<QString, QPointer<YazmaAkisi<Json, EtHata>>> akislar_;
    // The rows of the last filters, made for the state they point into (held, so that no other
    // state can come at its address) and kept while neither it nor the filters change: a
    // reload's start, a flow's marks and a page turn use them again.
    struct Suzgec {
        SsyDurum durum;
        QString arama;
        qint64 pazaryeri = 0;
        QString filtre;
        bool hepsi = false; // every row of the state passes: no list
        QList<const SsyDepoUrunu *> satirlar{};
    };
    const Suzgec &suzgec() const;
    mutable std::optional<Suzgec> suzgec_;
};

} // namespace tarvix
