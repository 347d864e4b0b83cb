#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/cari/cari_detay_ekrani.h"
#include "app/ekranlar/cari/cari_form_ekrani.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_hata_metni.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_siniflandirma_ekleme.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/cari/cari_liste_ekrani.h"
#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_sorgusu.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/ortak/cari_kaynagi.h"
#include "app/ekranlar/ortak/cari_siniflandirma_kaynagi.h"
#include "app/ekranlar/rota_satirlari.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

using namespace rota_satirlari;

const QString kCari = QStringLiteral("Müşteriler ve Tedarikçiler");

EkranKurucu formKurucu(qint64 id, const QString &tip) {
    return EkranKurucu{[id, tip](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
        return new CariFormEkrani(kapsayici, id, tip, ust);
    }};
}

void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/musteriler")}, [](const RotaParcalari &r) {
        const CariSorgusu sorgu = CariSorgusu::rotadan(r.sorgu);
        return EkranKurucu{[sorgu](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new CariListeEkrani(kapsayici, sorgu, ust);
        }};
    });
    t.yol({QStringLiteral("/musteriler/yeni")},
          [](const RotaParcalari &r) { return formKurucu(0, metin(r, "tip")); });
    t.yol({QStringLiteral("/musteriler/duzenle")}, [](const RotaParcalari &r) {
        // An id that is no whole number reads as 0: the form then opens as a new account.
        return formKurucu(sayi(r, "id"), QString());
    });
    t.yol({QStringLiteral("/musteriler/detay")}, [](const RotaParcalari &r) {
        const qint64 id = sayi(r, "id");
        const QString sekme = metin(r, "sekme");
        return EkranKurucu{[id, sekme](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new CariDetayEkrani(kapsayici, id, sekme, ust);
        }};
    });
}

// The active accounts of both kinds whose name, title or code holds the text, in name order.
QCoro::Task<QList<CariAday>> cariAdaylari(CariIstemci *istemci, QString metin, int enFazla) {
    CariSorgusuDegisikligi d;
    d.tip = QStringLiteral("tumu");
    d.durum = QStringLiteral("aktif");
    d.q = metin;
    d.siralama = QStringLiteral("az");
    d.limit = enFazla;
    d.sayfa = 1;
    const CariSorgusu sorgu = CariSorgusu{}.kopya(d);
    const CariListe liste = co_await istemci->liste(sorgu);
    QList<CariAday> adaylar;
    for (const CariSatiri &s : liste.satirlar)
        adaylar << CariAday{.id = s.id, .ad = s.ad()};
    co_return adaylar;
}

// What other modules look up of the accounts, over the session's account client.
void cariKaynaginiKoy(Kapsayici &oturum) {
    Kapsayici *k = &oturum;
    oturum.koy(std::make_unique<CariKaynagi>(
        [k](QString metin, int enFazla) {
            return cariAdaylari(&cariIstemciProvider(*k), std::move(metin), enFazla);
        },
        [k](QString numara) { return cariIstemciProvider(*k).mukellefSorgu(std::move(numara)); }));
}

CariSiniflandirma siniflandirma(const SiniflandirmaSatiri &s) {
    return {
        .id = s.id, .tip = s.tip, .baslik = s.baslik, .genel = s.genel, .duzenlenebilir = s.duzenlenebilir};
}

CariSiniflandirmaKaynagi::Durum siniflandirmaDurumu(const SaglayiciDurumu<SiniflandirmaListesi> &d) {
    CariSiniflandirmaKaynagi::Durum s{.yukleniyor = d.yukleniyor, .hata = d.hata};
    if (d.deger) {
        s.tip1.emplace();
        for (const SiniflandirmaSatiri &r : d.deger->tip1)
            s.tip1->append(siniflandirma(r));
        for (const SiniflandirmaSatiri &r : d.deger->tip2)
            s.tip2.append(siniflandirma(r));
    }
    return s;
}

// A new name from another module goes on the same creating flow as the account module's own, under
// the request id the caller keeps for it: an open one is read back before another name goes, and
// an open outcome is thrown as the flow's uncertain failure.
QCoro::Task<CariSiniflandirma> siniflandirmaEkle(Kapsayici *k, int tip, QString baslik, QString kimlik) {
    CariSiniflandirmaEklemeleri &eklemeler = cariSiniflandirmaEklemeleri(*k);
    QPointer<CariSiniflandirmaAkisi> akis(&eklemeler.akis(tip));
    const Json govde = CariSiniflandirmaEklemeleri::govde(tip, baslik);
    if (akis->asama() == YazmaAsamasi::belirsiz && akis->govde() && *akis->govde() != govde) {
        // Another name while one is open: the caller shows no band, so the open one is settled
        // here; found absent, the new name may go under its own id.
        const YazmaSorgusu s = co_await akis->durumuSor();
        if (!akis)
            throw CariHata::beklenmeyen();
        if (s == YazmaSorgusu::yok)
            akis->yoklukGosterildi();
    }
    akis->sifirla();
    std::function<QCoro::Task<SiniflandirmaSatiri>(QString)> gonderim = eklemeler.gonderim(govde);
    QCoro::Task<std::optional<SiniflandirmaSatiri>> gorev =
        kimlik.isEmpty() ? akis->yaz(govde, std::move(gonderim))
                         : akis->yazKimlikle(govde, std::move(kimlik), std::move(gonderim));
    const std::optional<SiniflandirmaSatiri> s = co_await std::move(gorev);
    if (s)
        co_return siniflandirma(*s);
    if (akis && akis->hata())
        throw *akis->hata();
    throw CariHata(yazmaBelirsizMetni(CariHata::kurallar()), std::nullopt, ApiErrorKind::unknown,
                   Json::object(), true);
}

QCoro::Task<CariSiniflandirma> siniflandirmaAdlandir(Kapsayici *k, qint64 id, int tip, QString baslik) {
    QCoro::Task<SiniflandirmaSatiri> gorev =
        cariIstemciProvider(*k).siniflandirmaDuzenle(id, tip, std::move(baslik));
    const SiniflandirmaSatiri s = co_await std::move(gorev);
    co_return siniflandirma(s);
}

QCoro::Task<CariSiniflandirmaSilme> siniflandirmaSil(Kapsayici *k, qint64 id, bool onay) {
    QCoro::Task<SiniflandirmaSilmeSonucu> gorev = cariIstemciProvider(*k).siniflandirmaSil(id, onay);
    const SiniflandirmaSilmeSonucu s = co_await std::move(gorev);
    co_return CariSiniflandirmaSilme{
        .onayGerekli = s.onayGerekli, .kullanan = s.kullanan, .kaldirilan = s.kaldirilan};
}

// The classifications the settings' definitions page manages, over the account client, its
// cached read and the account rights.
void cariSiniflandirmaKaynaginiKoy(Kapsayici &oturum) {
    Kapsayici *k = &oturum;
    struct Tutucu {
        CariSiniflandirmaSaglayici::Izleme izleme;
        QObject baglam; // goes first: no change is told once the holder goes
    };
    CariSiniflandirmaKaynagi::Islevler i;
    i.izle =
        [k](std::function<void(const CariSiniflandirmaKaynagi::Durum &)> degisti) -> std::shared_ptr<void> {
        auto t = std::make_shared<Tutucu>();
        t->izleme = cariSiniflandirmaProvider(*k).izle(0);
        Tutucu *p = t.get();
        QObject::connect(&p->izleme.sinyal(), &SaglayiciSinyali::degisti, &p->baglam,
                         [p, degisti] { degisti(siniflandirmaDurumu(p->izleme.durum())); });
        degisti(siniflandirmaDurumu(p->izleme.durum()));
        return t;
    };
    i.yenile = [k] {
        cariSiniflandirmaProvider(*k).yenile();
    };
    i.secenekleriYenile = [k] {
        cariFormSecenekProvider(*k).yenile();
    };
    i.ekle = [k](int tip, QString baslik, QString kimlik) {
        return siniflandirmaEkle(k, tip, std::move(baslik), std::move(kimlik));
    };
    i.adlandir = [k](qint64 id, int tip, QString baslik) {
        return siniflandirmaAdlandir(k, id, tip, std::move(baslik));
    };
    i.sil = [k](qint64 id, bool onay) {
        return siniflandirmaSil(k, id, onay);
    };
    i.yetki = [k] {
        const CariYetki y = crYetki(*k);
        return CariSiniflandirmaKaynagi::Yetki{.goruntule = y.goruntule, .duzenle = y.duzenle};
    };
    i.hataMetni = [](std::exception_ptr h) {
        return cariHataMetni(std::move(h));
    };
    oturum.koy(std::make_unique<CariSiniflandirmaKaynagi>(std::move(i)));
}

void oturumHizmetleriniKoy(Kapsayici &oturum) {
    cariKaynaginiKoy(oturum);
    cariSiniflandirmaKaynaginiKoy(oturum);
}

} // namespace

ModulKaydi cariKaydi() {
    return {.ad = QStringLiteral("cari"),
            .rotalar = rotalar,
            .basliklar = {{QStringLiteral("/musteriler/detay"), QStringLiteral("Cari Detayı")},
                          {QStringLiteral("/musteriler/duzenle"), QStringLiteral("Cariyi Düzenle")}},
            .oturumHizmetleri = oturumHizmetleriniKoy};
}

} // namespace tarvix
