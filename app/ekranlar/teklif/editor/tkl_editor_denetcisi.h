#pragma once

// The controller of one open quote, without a window. Every change the user makes (a cell, a new
// line, a paste, deletion, order, image, header, view, bank, note, status, template) is one small
// write, and the writes reach the server strictly one at a time in call order through one queue;
// a failed write never stops the ones behind it. Line edits show at once as layers over the last
// confirmed line and fall back to it when refused; new lines wait as pending intents with their
// client key until the server gives them an id; a bulk add stops at the first line whose outcome
// is open. Closed with writes still queued, the controller parks in the session's TklArkaPlan and
// finishes them; the next editor of that quote waits for them before it loads or writes.
//
// Lifetime: made with new and no parent, ended with kapat() (or through TklDenetciSahibi), never
// deleted directly: kapat() deletes it once nothing of it runs any more.

#include "app/ekranlar/teklif/tkl_detay.h"
#include "app/ekranlar/teklif/tkl_taslak.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;
class TeklifHata;
class TeklifIstemci;
class TklAnahtarDefteri;
class TklArkaPlan;
struct TeklifYeniBelge;

// The outcome of one write: saved; refused by the document (the caller shows the server's value
// again); not known to have reached the server (the caller keeps what the user typed).
enum class TklKayit { tamam, reddedildi, ulasilamadi };

enum class TklBekleyenDurum { bekliyor, gonderiliyor, belirsiz, hata };

// A new line waiting for its id. Owned by the controller's list; the grid reads it to draw the
// pending row.
struct TklBekleyenKalem {
    QString niyet; // "kalem:<quote id>:<uuid>", the key of its client key in the key book
    KalemTaslagi taslak;
    TklBekleyenDurum durum = TklBekleyenDurum::bekliyor;
    QString hata;
    bool vazgecildi = false;
    bool eklendi = false;
    bool gecersiz = false; // the server refused the line itself (400 or 422)
};
using TklBekleyen = std::shared_ptr<TklBekleyenKalem>;

// The counts of one bulk add.
struct TklTopluSonuc {
    int eklenen = 0;
    int basarisiz = 0; // uncertain ones included
    int belirsiz = 0;
    int bekleyen = 0;

    static TklTopluSonuc say(const QList<TklBekleyen> &kalemler);
    // The toast after a paste: its title, its subtitle (empty for none), and whether it reports
    // a failure.
    QString baslik() const;
    QString altMetin() const;
    bool hataMi() const { return basarisiz > 0 || bekleyen > 0; }
    bool operator==(const TklTopluSonuc &) const = default;
};

// The options of one write through the wrapper.
struct TklYazAyari {
    std::function<void()> geriAl{}; // undoes what the write showed at once
    bool hesapEtkiler = false;      // the write changes the totals
    std::optional<bool> ticari{};   // a commercial change; hesapEtkiler when not given
    // Asked after an uncertain outcome once the reload has read the document again: true when
    // what was read shows this write stored, which then counts as saved.
    std::function<bool()> saklandiMi{};
};

class TeklifEditorDenetcisi : public QObject {
    Q_OBJECT
public:
    using Is = std::function<QCoro::Task<>()>;

    // anahtarlar: the session's key book, or null for a private one; arkaPlan: the session's
    // drains of closed editors, or null (then a closed editor finishes on its own).
    TeklifEditorDenetcisi(TklAnahtarDefteri *anahtarlar, qint64 belgeId, TeklifIstemci &istemci,
                          TklArkaPlan *arkaPlan = nullptr);
    // With the session's client, key book and drains.
    static TeklifEditorDenetcisi *olustur(Kapsayici &oturum, qint64 belgeId);
    ~TeklifEditorDenetcisi() override;

    // The state.
    qint64 belgeId() const { return belgeId_; }
    const std::optional<TeklifDetay> &detay() const { return detay_; }
    std::exception_ptr yuklemeHatasi() const { return yuklemeHatasi_; }
    bool sunucuKilidi() const { return sunucuKilidi_; }
    bool kilitlendi() const { return sunucuKilidi_; }
    int kayitSayisi() const { return kayitSayisi_; }
    int kayitSayaci() const { return kayitSayisi_; }
    int bekleyenYazma() const { return bekleyenYazma_; }
    int acikYazim() const { return bekleyenYazma_; }
    int hesapYazmasi() const { return hesapYazmasi_; }
    int acikHesapYazimi() const { return hesapYazmasi_; }
    // Plain text: the server's words are shown as they stand, never as markup.
    const QString &sonHata() const { return sonHata_; }
    bool hesaplaniyor() const { return hesaplaniyor_; }
    bool hesapBekliyor() const { return hesaplaniyor_; }
    bool kapandi() const { return kapandi_; }
    bool ticariDegisti() const { return ticariDegisti_; }
    const QHash<qint64, int> &islemde() const { return islemde_; }
    const QHash<qint64, TeklifKalem> &tabanlar() const { return tabanlar_; }
    qsizetype katmanSayisi(qint64 kalemId) const;
    bool katmanVar() const { return !katmanlar_.isEmpty(); }
    bool topluIs() const { return topluCalisiyor_; }
    bool topluDurduruldu() const { return topluDurduruldu_; }
    bool yazmaIzni() const { return yazmaIzni_; }
    bool duzenleyebilir() const { return yazmaIzni_; }
    // The screen sets it from the document's rights on every redraw.
    void yazmaIzniAyarla(bool izin);
    const std::optional<QString> &revizyonNiyeti() const { return revizyonNiyeti_; }
    TklAnahtarDefteri &anahtarlar() const { return *anahtarlar_; }
    // The quote client the document's writes go through (the catalogue search uses it too).
    TeklifIstemci &istemci() const { return *istemci_; }

    bool kilitli() const;
    bool duzenlenebilir() const;
    // A write open, a bulk add running or a new line still pending.
    bool kaydedilmemisVar() const;
    // The live approval state: a commercial change saved here voids the server's approval.
    TeklifOnay onay() const;
    bool isleniyor(qint64 kalemId) const { return islemde_.value(kalemId) > 0; }

    // Loading; sessiz keeps the shown document and error when it fails.
    QCoro::Task<> yukle(bool sessiz = false);

    // Line writes.
    QCoro::Task<bool> kalemGuncelle(qint64 kalemId, Json degisiklik);
    QCoro::Task<bool> kalemEkle(KalemTaslagi taslak);
    QCoro::Task<TklTopluSonuc> topluEkle(QList<KalemTaslagi> taslaklar);
    QCoro::Task<bool> kalemSil(qint64 kalemId);
    QCoro::Task<bool> sirala(int nereden, int nereye);
    QCoro::Task<bool> gorsel(qint64 kalemId, QString ad = QStringLiteral("gorsel.jpg"),
                             std::optional<QByteArray> bayt = std::nullopt,
                             QString islem = QStringLiteral("kaldir"));

    // The pending new lines.
    QList<TklBekleyen> bekleyenKalemler() const { return bekleyenler_; }
    int siradakiSayisi() const;
    bool topluDurdu() const;
    void bekleyenidenVazgec(const TklBekleyen &kalem);
    QCoro::Task<bool> bekleyeniTekrarla(TklBekleyen kalem);
    void siradakilerdenVazgec();
    QCoro::Task<> topluDevam();
    // Completes when nothing of the queue or the bulk add runs any more.
    QCoro::Task<> bosalt();

    // Document writes.
    QCoro::Task<TklKayit> alanYaz(QString anahtar, QString metin);
    QCoro::Task<bool> alanKaydet(QString anahtar, QString metin);
    QCoro::Task<TklKayit> notYaz(QString metin);
    QCoro::Task<bool> ustBilgiSec(qint64 bannerId);
    QCoro::Task<bool> gorunumKaydet(TeklifGorunum gorunum, bool varsayilan = false);
    QCoro::Task<bool> kdvSatirlari(bool dahil);
    QCoro::Task<bool> bankaSec(QString bankaId);
    QCoro::Task<bool> topluPara(QString paraBirimi);
    QCoro::Task<bool> sablonUygula(qint64 sablonId);
    QCoro::Task<bool> durumDegistir(QString durumKod, QString notMetni);
    QCoro::Task<std::optional<TeklifYeniBelge>> yeniRevizyon();
    // Clears the error text. A revision whose outcome is open keeps its key: pressing again
    // repeats that request, it never makes a second revision.
    void hatayiKapat();

    // Ends the editor: no more notifications; finishes what is queued (parked in the session's
    // drains) and then deletes itself.
    void kapat();

    // The queue and the wrapper, for the operations of the editor's panels.
    QCoro::Task<TklKayit> _yazSonuc(Is is, TklYazAyari ayar);
    QCoro::Task<bool> _yaz(Is is, TklYazAyari ayar);
    // A write of a line already marked busy (_isle +1); the mark goes when the write ends.
    QCoro::Task<bool> _satirYaz(qint64 kalemId, Is is, TklYazAyari ayar);
    static TklKayit _kayitTuru(const TeklifHata &hata);
    QList<qint64> _kimlikler() const;
    bool _satirHesabiVar(qint64 kalemId) const;
    QCoro::Task<> _sonucuUygula(TeklifKalemSonucu sonuc,
                                std::optional<TeklifKalem> guncellenen = std::nullopt,
                                std::optional<qint64> silinen = std::nullopt);

Q_SIGNALS:
    void degisti();
    // Internal: a queued step ended; a bulk add ended.
    void siraIlerledi();
    void topluBitti();

private:
    using Katman = std::shared_ptr<const Json>;

    void bildir();
    // Waits for the drains parked before this editor was made; false when this editor went.
    QCoro::Task<bool> arkaPlanBekle();
    // The queue: a ticket, its turn (after every earlier one ended), its end.
    quint64 biletAl() { return ++siraVerilen_; }
    QCoro::Task<bool> siraBekle(quint64 bilet);
    void siraBitti();
    // A write counted as pending (and as moving the totals when hesap) with the last error
    // cleared, then its turn; false when the turn never came or this editor went.
    QCoro::Task<bool> siraGir(bool hesap);
    // The end of a turn, also when the step threw; nothing when the editor went meanwhile.
    struct SiraSonu {
        QPointer<TeklifEditorDenetcisi> ben;
        ~SiraSonu() {
            if (ben)
                ben->siraBitti();
        }
    };
    void yukleBaslat();

    std::optional<TeklifKalem> kalemBul(qint64 id) const;
    // The line as the server last gave it: its base while layers of the user lie over it.
    std::optional<TeklifKalem> sunucudakiKalem(qint64 id) const;
    void _isle(qint64 kalemId, int degisim);
    void _birlestir(qint64 kalemId);
    void _katmaniDus(qint64 kalemId, const Katman &katman);
    void katmaniCikar(qint64 kalemId, const Katman &katman);
    void _satiriKoy(const TeklifKalem &kalem);
    void _tabanlariGuncelle(const QList<TeklifKalem> &kalemler);
    void belgeYanitiUygula(const Json &yanit);
    void revizyonNiyetiniDusur();
    void bekleyenAnahtarlariBirak();
    TklBekleyen yeniBekleyen(KalemTaslagi taslak);
    QString _yeniNiyet() const;

    QCoro::Task<> kalemGuncelleIsi(qint64 kalemId, Katman katman);
    QCoro::Task<> silIsi(qint64 kalemId);
    QCoro::Task<> siralaIsi(QList<qint64> sira);
    QCoro::Task<> gorselIsi(qint64 kalemId, QString ad, std::optional<QByteArray> bayt, QString islem);
    QCoro::Task<> alanIsi(QString anahtar, QString metin);
    // A write about the whole document: the client's call for the document's id.
    using BelgeIstegi = std::function<QCoro::Task<Json>(TeklifIstemci &istemci, qint64 belge)>;
    // Sends istek through the write wrapper with ayar; the answer as belgeIsi takes it.
    QCoro::Task<bool> belgeYaz(BelgeIstegi istek, Json taban, bool uygula, bool sonraYenile,
                               TklYazAyari ayar);
    // Shows yeni at once and sends istek as a non-commercial write; a refused one shows eski again.
    QCoro::Task<bool> belgeDegistir(TeklifDetay::Degisiklik yeni, TeklifDetay::Degisiklik eski,
                                    BelgeIstegi istek, bool sonraYenile);
    QCoro::Task<> belgeIsi(std::function<QCoro::Task<Json>()> istek, Json taban, bool uygula,
                           bool sonraYenile);
    QCoro::Task<> bankaIsi(QString bankaId);
    QCoro::Task<> topluParaIsi(QString paraBirimi);
    QCoro::Task<bool> _gonder(TklBekleyen kalem);
    QCoro::Task<> _topluCalistir();
    QCoro::Task<> _topluIsle();
    QCoro::Task<> suzul();

    std::unique_ptr<TklAnahtarDefteri> ozelDefter_;
    TklAnahtarDefteri *anahtarlar_ = nullptr;
    qint64 belgeId_ = 0;
    TeklifIstemci *istemci_ = nullptr;
    QPointer<TklArkaPlan> arkaPlan_;
    quint64 arkaSinir_ = 0;

    std::optional<TeklifDetay> detay_;
    std::exception_ptr yuklemeHatasi_;
    bool sunucuKilidi_ = false;
    int kayitSayisi_ = 0;
    quint64 alinanDetay_ = 0; // how many times the document came from the server
    int bekleyenYazma_ = 0;
    int hesapYazmasi_ = 0;
    QString sonHata_;
    bool hesaplaniyor_ = false;
    bool kapandi_ = false;
    bool ticariDegisti_ = false;
    QList<TklBekleyen> bekleyenler_;
    QHash<qint64, int> islemde_;
    QHash<qint64, QList<Katman>> katmanlar_;
    QHash<qint64, TeklifKalem> tabanlar_;
    quint64 siraVerilen_ = 0;
    quint64 siraBiten_ = 0;
    bool topluCalisiyor_ = false;
    bool topluDurduruldu_ = false;
    bool yazmaIzni_ = true;
    std::optional<QString> revizyonNiyeti_;
};

// Owns an editor the way a screen does: going out of scope ends it with kapat().
struct TklDenetciKapatici {
    void operator()(TeklifEditorDenetcisi *d) const {
        if (d)
            d->kapat();
    }
};
using TklDenetciSahibi = std::unique_ptr<TeklifEditorDenetcisi, TklDenetciKapatici>;

} // namespace tarvix
