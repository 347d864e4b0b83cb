// The idefix customer questions as the server answers them: product questions and order
// messages around the stand-in's day, filtered by kind, state and search; an answer (once per
// "X-Istek-Kimligi", marketplace.edit) marks a question answered, an order thread can be answered
// again; the full sync stamps its time. Made on first use, anew after every load.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/pazaryeri/idefix_iade.h"
#include "demo_sunucu/moduller/pazaryeri/idefix_iade_ortak.h"

#include <memory>
#include <vector>

namespace tarvix::demo::pazaryeri {

namespace {

using namespace idf_iade;

// The list, answer and sync routes share one state object behind a shared pointer. Each handler
// calls hazirla before touching it, so whichever request comes first builds the rows. Reading goes
// through liste, which counts and filters without changing anything. The two writes keep their
// work in a local lambda and run it directly, or through tekrarsizYaz when the request carries an
// id. A load empties the state, so earlier answers are gone and the next request builds the rows
// again.
const TekrarKurali kSoruIstekleri{.belge = QStringLiteral("pazaryeri/idefix_soru_istekler"),
                                  .alan = "",
                                  .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                  .cakismaMesaji =
                                      QStringLiteral("Bu istek başka bir içerikle zaten gönderilmiş."),
                                  .govdeyleKarsilastir = true};

// tur and id together name a question. Product rows fill urun, order rows fill siparis and konu,
// and the unused side stays empty. cevap holds just the latest answer.
struct IdfSoruKaydi {
    QString tur{}, id{}, metin{}, tarih{}, siparis{}, konu{}, urun{}, musteri{}, cevap{}, cevapTarih{};
    bool cevaplandi = false;
};

struct IdfSoruDurumu {
    bool hazir = false;
    std::vector<IdfSoruKaydi> sorular;
    QString sonSenkron;
};

// Builds ids 3100 to 3107 once; later calls return at the flag. Of n = 0 to 7, 2 and 5 become
// order messages and the other six product questions.
void hazirla(IdfSoruDurumu &d) {
    if (d.hazir)
        return;
    d.hazir = true;
    const QDateTime simdi = demoSimdi();
    static const char *urunler[] = {"Ayçiçek Yağı 5 L", "Baldo Pirinç 2,5 kg", "Toz Şeker 5 kg",
                                    "Kırmızı Mercimek 1 kg"};
    static const char *musteriler[] = {"Ayşe Y.", "Mehmet D.", "Zeynep K.", "Ali Ç.", "Elif Ş.", "Can Ö."};
    for (int n = 0; n < 8; ++n) {
        IdfSoruKaydi s;
        s.tur = n % 3 == 2 ? QStringLiteral("siparis") : QStringLiteral("urun");
        s.id = QString::number(3100 + n);
        // Newest first: n = 0 is 1 hour old, n = 1 is 6 hours and n = 7 is 36. liste does not
        // sort, so this order is what the client gets.
        s.tarih = zaman(simdi.addSecs(-3600 * (n * 5 + 1)));
        s.musteri = QString::fromUtf8(musteriler[n % 6]);
        if (s.tur == u"siparis") {
            s.siparis = QStringLiteral("IDF-%1").arg(260200 + n);
            s.konu = QStringLiteral("Kargo durumu");
            s.metin = QStringLiteral("Siparişim ne zaman kargoya verilecek?");
        } else {
            s.urun = QString::fromUtf8(urunler[n % 4]);
            s.metin = QStringLiteral("Son kullanma tarihi ne zaman?");
        }
        // This picks n = 3 and 7, both product questions, so the fixed shelf-life answer fits.
        // Changing either modulus could put it on an order message. The answer is 30 minutes old,
        // later than the newest question.
        if (n % 4 == 3) {
            s.cevaplandi = true;
            s.cevap = QStringLiteral("Merhaba, en az 12 ay vardır.");
            s.cevapTarih = zaman(simdi.addSecs(-1800));
        }
        d.sorular.push_back(s);
    }
    d.sonSenkron = zaman(simdi.addSecs(-3 * 3600));
}

Json liste(const IdfSoruDurumu &d, const DemoIstek &i) {
    const QString tur = i.sorguDegeri(QStringLiteral("tur"));
    const QString durum = i.sorguDegeri(QStringLiteral("durum"));
    const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
    Json ozet{{"urun", 0}, {"siparis", 0}, {"bekleyen", 0}};
    Json l = Json::array();
    for (const IdfSoruKaydi &s : d.sorular) {
        // Counted before the filters, so the totals stay the same whatever is asked for: fresh
        // rows give 6 urun, 2 siparis and 6 bekleyen.
        ozet[s.tur == u"siparis" ? "siparis" : "urun"] =
            ozet[s.tur == u"siparis" ? "siparis" : "urun"].get<int>() + 1;
        if (!s.cevaplandi)
            ozet["bekleyen"] = ozet["bekleyen"].get<int>() + 1;
        if (!tur.isEmpty() && s.tur != tur)
            continue;
        // A durum other than these two filters nothing, while an unknown tur above matches no row
        // and gives an empty list.
        if ((durum == u"bekleyen" && s.cevaplandi) || (durum == u"cevaplanan" && !s.cevaplandi))
            continue;
        // The search covers the question, product name and order number, but not the customer or
        // the answer.
        if (!q.isEmpty() && !s.metin.contains(q, Qt::CaseInsensitive) &&
            !s.urun.contains(q, Qt::CaseInsensitive) && !s.siparis.contains(q, Qt::CaseInsensitive))
            continue;
        Json r{{"tur", j(s.tur)},
               {"soru_id", j(s.id)},
               {"cevaplandi", s.cevaplandi},
               {"soru", j(s.metin)},
               {"soru_tarih", j(s.tarih)},
               {"musteri_ad", j(s.musteri)},
               {"cevap", j(s.cevap)},
               {"cevap_tarih", j(s.cevapTarih)}};
        if (s.tur == u"siparis") {
            r["order_number"] = j(s.siparis);
            r["konu"] = j(s.konu);
            r["son_mesaj"] = j(s.cevap.isEmpty() ? s.metin : s.cevap);
        } else {
            r["urun_ad"] = j(s.urun);
        }
        l.push_back(r);
    }
    return Json{{"ozet", ozet},
                {"yazabilir", yetkili(i, "marketplace.edit")},
                {"sorular", l},
                {"son_senkron", j(d.sonSenkron)}};
}

} // namespace

void idefixSoruKaydet(DemoSunucu &sunucu) {
    auto d = std::make_shared<IdfSoruDurumu>();
    DemoSunucu *s = &sunucu;
    // The object is overwritten in place because the handlers hold copies of this pointer; a new
    // object would leave them on the old rows.
    sunucu.yuklenince([d](DemoVeri &) { *d = IdfSoruDurumu{}; });
    sunucu.yol("GET", "/kanal-idefix/sorular", [d](const DemoIstek &i) {
        hazirla(*d);
        if (!yetkili(i, "marketplace.view"))
            return yetkisiz();
        return zarfBasari(liste(*d, i));
    });
    sunucu.yol("POST", "/kanal-idefix/soru/cevapla", [d, s](const DemoIstek &i) {
        hazirla(*d);
        if (!yetkili(i, "marketplace.edit"))
            return yetkisiz();
        // Captures by reference, so it must run before the handler returns. All refusals come
        // before the first change to the row.
        const auto cevapla = [&]() -> DemoYanit {
            const QString cevap = metin(i.alan("cevap"));
            if (cevap.size() < 2)
                return zarfHata(422, QStringLiteral("Yanıt yazın."));
            // metin turns an integer into text, so soru_id may arrive as 3102 or "3102".
            for (IdfSoruKaydi &q : d->sorular)
                if (q.tur == metin(i.alan("tur")) && q.id == metin(i.alan("soru_id"))) {
                    // A product question takes one answer. An order thread passes again, and the
                    // new answer replaces the old one.
                    if (q.cevaplandi && q.tur != u"siparis")
                        return zarfHata(409, QStringLiteral("Bu soru zaten cevaplandı."));
                    q.cevaplandi = true;
                    q.cevap = cevap;
                    q.cevapTarih = zaman(demoSimdi());
                    return zarfBasari(Json{{"soru_id", j(q.id)}},
                                      QStringLiteral("Yanıt idefix'e gönderildi."));
                }
            return zarfHata(404, QStringLiteral("Soru bulunamadı."));
        };
        const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        if (id.isEmpty())
            return cevapla();
        return tekrarsizYaz(s->veri(), kSoruIstekleri, QStringLiteral("cevap"), id, i,
                            QStringLiteral("Bu istek daha önce işlendi."), cevapla);
    });
    sunucu.yol("POST", "/kanal-idefix/soru/senkron", [d, s](const DemoIstek &i) {
        hazirla(*d);
        if (!yetkili(i, "marketplace.edit"))
            return yetkisiz();
        const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // Just the time moves; no questions are added, hence yeni is 0.
        const auto senkron = [&]() -> DemoYanit {
            d->sonSenkron = zaman(demoSimdi());
            return zarfBasari(Json{{"yeni", 0}}, QStringLiteral("Sorular idefix ile senkronlandı."));
        };
        if (id.isEmpty())
            return senkron();
        return tekrarsizYaz(s->veri(), kSoruIstekleri, QStringLiteral("senkron"), id, i,
                            QStringLiteral("Bu istek daha önce işlendi."), senkron);
    });
}

} // namespace tarvix::demo::pazaryeri
