#pragma once

// The quote stand-in's state, shared by its generator and its routes: the documents with their
// lines, the client keys already used, and the switches of POST "/_demo/teklif".

#include "demo_sunucu/demo_json.h"

#include <QHash>
#include <QString>
#include <QUrlQuery>

#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/demo_yonlendirici.h"

#include <array>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvix::demo {
class DemoSunucu;
class DemoStok;
class DemoVeri;
struct DemoIstek;
struct DemoYanit;
} // namespace tarvix::demo

namespace tarvix::demo::teklif {

struct Durum {
    bool hazir = false;
    bool eskiSunucu = false;
    // How a line edit is answered ("/_demo/teklif" "kalem_yaniti"): "" the saved line, every line
    // and the totals; "satir" the saved line and the totals; "toplam" only the totals; "liste"
    // every line and the totals.
    QString kalemYanitBicimi;
    int uretilecek = 600;    // generated quotes, besides the contracts
    int sozlesmeSayisi = 40; // generated contracts
    // The contracts' own parts (teklif_sozlesme.cpp): per contract document {"detay", "maddeler"},
    // made on first read; the clause library; the ids given out.
    std::map<qint64, Json> sozlesmeEk;
    std::vector<Json> kutuphane;
    int kutuphaneAdedi = 80;
    qint64 sonMaddeId = 0, sonKutuphaneId = 0;
    qint64 ilkSozlesmeId = 0; // the first generated contract (150 clauses for the benchmarks)
    int ekKalem = 0;          // above 0: the first generated quote gets this many lines
    // id → the header (without its lines); the lines by document id.
    std::map<qint64, Json> belgeler;
    std::map<qint64, std::vector<Json>> kalemler;
    // company | client key → the document or line it made first
    QHash<QString, qint64> belgeAnahtarlari;
    QHash<QString, qint64> kalemAnahtarlari;
    // The documents the account module's quote tab lists: its own list's and those made since.
    std::set<qint64> cariListesinde;
    qint64 sonBelgeId = 0;
    qint64 sonKalemId = 0;
    // The send centre (teklif_gonderim.cpp): per document {"arsiv", "gecmis", "linkler",
    // "kararlar"}; the archived file's document; the last send per document, channel, repeat
    // number and recipients (its id and time, for the duplicate rule); the two switches.
    std::map<qint64, Json> gonderimler;
    std::map<qint64, qint64> arsivBelgesi;
    std::map<std::string, std::pair<qint64, qint64>> sonGonderimler;
    qint64 sonGonderimId = 0, sonLinkId = 0, sonArsivId = 0, enUzunGecmis = 0;
    bool baglantiYok = false;
    bool raporEksik = false; // the report marked incomplete, without its funnel
    // The company's document templates (teklif_sablon.cpp), made on first use.
    std::vector<Json> sablonlar;
    bool sablonUretildi = false;
    qint64 sonSablonId = 0;
    bool waBaskaHost = false;
    // Pictures uploaded to lines, by the name they are served under (teklif_katalog.cpp).
    QHash<QString, QByteArray> gorseller;
    qint64 sonGorsel = 0;
    // The quote catalogue (teklif_katalog.cpp), made on first use: products in the catalogue
    // screen's shape, brands, categories two levels deep; searched by the editor's picker too.
    struct Katalog {
        bool hazir = false;
        std::vector<Json> urunler, markalar, kategoriler;
        qint64 sonUrun = 0, sonMarka = 0, sonKategori = 0;
        int adet = 0; // above 300: the products made
        // The products' folded search texts, in their order; made again after a write.
        std::vector<QString> aranan;
        bool dizinGecerli = false;
    } katalog;
    Json secenekler = Json::object();
    bool tanimlarHazir = false; // the definitions' shared texts and third bank added (teklif_tanimlar.cpp)
    Json varsayilanGorunum = Json::object();
    // Moved on by every write route: the list's index below is made again after one.
    qint64 listeSurumu = 0;
    struct ListeKaydi {
        const Json *belge;
        qint64 id;
        qint64 cariId;
        bool sozlesme;
        bool silindi;
        std::string hazirlayan;
        std::string gun;
        std::string durumKod;
        std::array<QString, 3> aranan; // number, title and customer, case-folded
    };
    struct ListeDizini {
        qint64 surum = -1;
        size_t adet = 0;
        std::vector<ListeKaydi> kayitlar; // in the documents' order
        std::vector<quint32> yeniden;     // newest first, then the higher id
    } listeDizini;
};

// Fills the state from the demo documents and a fixed seed (once).
void uret(Durum &d, const DemoVeri &veri);
// A new line of the document: the body's fields over the defaults, with a new id and position.
Json yeniKalem(Durum &d, qint64 belgeId, const Json &govde);
// The server's totals of a document's lines: per currency, unselected optional lines apart, the
// recurring amounts and every line's own calculation by line id.
Json hesapla(const std::vector<Json> &kalemler);
// The line as the detail sends it, with its calculation and profit.
Json kalemSunumu(const Json &kalem);
// GET "/teklif/belgeler": one page of the documents the query finds, newest first, with the
// counts per status (the status filter aside), the preparers and the rights given.
Json listeSayfasi(Durum &d, const QUrlQuery &sorgu, const Json &kullanicilar, Json izinler);
// GET "/teklif/belgeler/:id/pdf": the quote drawn as a PDF.
QByteArray pdfCiz(Durum &d, const Json &belge);
// GET "/teklif/belgeler/:id/revizyonlar": every revision of the document's quote, oldest first.
Json revizyonZinciri(Durum &d, qint64 id);

// The send centre's route bodies (teklif_gonderim.cpp); teklif.cpp frames them with the right,
// the document and the request id. onayYetkili: the user holds "quotes.approve".
DemoYanit gonderimVerisi(Durum &d, const Json &belge, const Json &cariler);
Json kontrolBulgulari(Durum &d, const Json &belge, const Json &cariler);
DemoYanit gonder(Durum &d, Json &belge, const DemoIstek &i, bool onayYetkili);
DemoYanit linkOlustur(Durum &d, Json &belge, const DemoIstek &i, bool onayYetkili);
DemoYanit linkIptal(Durum &d, qint64 linkId);
DemoYanit pdfArsivle(Durum &d, Json &belge);
DemoYanit arsivPdf(Durum &d, qint64 dosyaId);
DemoYanit waOnayla(Durum &d, qint64 gonderimId);
// A document's send data, seeded on first use (sent documents have a history).
Json &gonderimKaydi(Durum &d, const Json &belge);
// GET "/teklif/gonderimler" (teklif_gonderim_gecmisi.cpp): every send of every document, newest
// first, one page ("sayfa" from 1, "boyut" a page, 50 when missing) with "devami_var".
Json gonderimGecmisi(Durum &d, const QUrlQuery &sorgu);
// GET "/teklif-ek/rapor" (teklif_rapor.cpp): the report computed from the quotes, sends and
// contracts; without the funnel while raporEksik is on.
Json raporVerisi(Durum &d);

// The frame of a quote route (the old-server switch, the generated data, the right) and the
// quote rights of a request, for the routes of the other files.
DemoIsleyici teklifRotasi(DemoSunucu &s, std::shared_ptr<Durum> d, const char *hak,
                          std::function<DemoYanit(Durum &, const DemoIstek &)> is);
bool teklifYetkili(const DemoIstek &i, const char *hak);
// The contracts, their clauses and the clause library under "/teklif-ek/sozlesme" (teklif_sozlesme.cpp).
void sozlesmeleriKaydet(DemoSunucu &s, std::shared_ptr<Durum> d);
// The document templates under "/teklif-ek/sablon" (teklif_sablon.cpp).
void sablonlariKaydet(DemoSunucu &s, std::shared_ptr<Durum> d);
// The definitions under "/teklif-ek/tanimlar" (teklif_tanimlar.cpp): text templates and banks.
void tanimlariKaydet(DemoSunucu &s, std::shared_ptr<Durum> d);

// GET "/teklif/katalog/ara" (teklif_katalog.cpp): the catalogue and, with the warehouse right,
// the stock cards; each source cut at 50 with its "kesildi" flag.
DemoYanit katalogAra(Durum &d, DemoStok *stok, const DemoIstek &i, bool stokYetkili);
// The catalogue made once per stand-in (the same 300 entries from the same seed).
void katalogHazirla(Durum &d);
// The products' folded search texts (name, code, barcode, brand and category), made again after
// a write changed the catalogue.
const std::vector<QString> &katalogDizini(Durum &d);
// The catalogue screen's routes under "/teklif-ek/katalog" (teklif_katalog_ekrani.cpp).
void katalogEkraniniKaydet(DemoSunucu &s, std::shared_ptr<Durum> d);
// A card's automatic picture, drawn from its name (a PNG).
QByteArray otomatikGorsel(const QString &ad);

} // namespace tarvix::demo::teklif
