#include "app/ekranlar/ekran_coz.h"

#include "app/ekranlar/cari/cari_sorgusu.h"
#include "app/ekranlar/depo/doviz_sorgusu.h"
#include "app/ekranlar/depo/hareket_sorgusu.h"
#include "app/ekranlar/depo/sayim_sorgusu.h"
#include "app/ekranlar/depo/urun_sorgusu.h"
#include "app/ekranlar/depo/zimmet_sorgusu.h"
#include "app/ekranlar/dijital/dj_toplu_on_doldurma.h"
#include "app/ekranlar/ek_rotalar.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/finans/cek_senet/cs_sorgusu.h"
#include "app/ekranlar/finans/kasa_banka/kb_hareket_sorgusu.h"
#include "app/ekranlar/finans/masraf/masraf_sorgusu.h"
#include "app/ekranlar/geliver/gl_sorgu.h"
#include "app/ekranlar/hazirlanan_ekran.h"
#include "app/ekranlar/tasinmadi_ekrani.h"
#include "app/ekranlar/yer_tutucu_fabrikalar.h"

#include <QDate>

namespace tarvix {

namespace {

// The owning modules, as the stand-in screens name them.
const QString kAnaSayfa = QStringLiteral("Ana Sayfa");
const QString kEticaret = QStringLiteral("E-Ticaret");
const QString kDepo = QStringLiteral("Stok & Depo Yönetimi");
const QString kCari = QStringLiteral("Müşteriler ve Tedarikçiler");
const QString kFinans = QStringLiteral("Muhasebe & Finans");
const QString kKargo = QStringLiteral("Kargo Etiketi");
const QString kTakvim = QStringLiteral("Takvim & Hatırlatma");
const QString kRaporlar = QStringLiteral("Raporlar");
const QString kDijital = QStringLiteral("Dijital Operasyonlar");
const QString kAyarlar = QStringLiteral("Ayarlar");

QString metin(const RotaParcalari &r, const char *ad) {
    return sorguMetni(r.sorgu, QString::fromLatin1(ad));
}

qint64 sayi(const RotaParcalari &r, const char *ad, qint64 varsayilan = 0) {
    return sorguSayisi(r.sorgu, QString::fromLatin1(ad), varsayilan);
}

EkranArgumani a(const char *ad, const QString &deger) {
    return arguman(QString::fromLatin1(ad), deger);
}
EkranArgumani a(const char *ad, qint64 deger) {
    return arguman(QString::fromLatin1(ad), deger);
}
EkranArgumani a(const char *ad, int deger) {
    return arguman(QString::fromLatin1(ad), deger);
}
EkranArgumani a(const char *ad, bool deger) {
    return arguman(QString::fromLatin1(ad), deger);
}

// "tarih" as a day only when written as four, two and two ASCII digits and not of year 0000.
std::optional<QDate> takvimTarihi(const QString &tarih) {
    if (tarih.size() != 10 || tarih[4] != u'-' || tarih[7] != u'-')
        return std::nullopt;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (tarih[i] < u'0' || tarih[i] > u'9')
            return std::nullopt;
    if (tarih.startsWith(QLatin1String("0000")))
        return std::nullopt;
    const QDate gun(tarih.left(4).toInt(), tarih.mid(5, 2).toInt(), tarih.mid(8, 2).toInt());
    return gun.isValid() ? std::optional<QDate>(gun) : std::nullopt;
}

EkranKurucu yalin(const RotaParcalari &r, const char *ekran, const QString &modul) {
    return hazirlanan(r, QString::fromLatin1(ekran), modul);
}

RotaFabrikasi yalinSatir(const char *ekran, const QString &modul) {
    return [ekran, modul](const RotaParcalari &r) {
        return yalin(r, ekran, modul);
    };
}

EkranArgumanlari urunArgumanlari(const UrunSorgusu &s) {
    return {a("q", s.q),           a("kategori", s.kategori),   a("marka", s.marka),
            a("durum", s.durum),   a("kartDurum", s.kartDurum), a("barkodlu", s.barkodlu),
            a("depoId", s.depoId), a("sayfa", s.sayfa),         a("adet", s.adet)};
}

EkranArgumanlari cariArgumanlari(const CariSorgusu &s) {
    return {a("tip", s.tip),           a("durum", s.durum), a("q", s.q),
            a("siralama", s.siralama), a("limit", s.limit), a("sayfa", s.sayfa)};
}

EkranTablosu tabloKur() {
    EkranTablosu t;
    t.yol({QStringLiteral("/dashboard")}, yalinSatir("AnaSayfaEkrani", kAnaSayfa));
    t.yol({QStringLiteral("/eticaret")}, yalinSatir("EticaretGenelBakisEkrani", kEticaret));
    t.yol({QStringLiteral("/eticaret/ssy")}, yalinSatir("SsyEkrani", kEticaret));
    t.yol(
        {QStringLiteral("/eticaret/kategori-marka"), QStringLiteral("/eticaret/kategori-marka/kategoriler")},
        [](const RotaParcalari &r) {
            return hazirlanan(r, QStringLiteral("KatalogEkrani"), kEticaret,
                              {a("bolum", QStringLiteral("kategoriler"))});
        });
    t.yol({QStringLiteral("/eticaret/kategori-marka/markalar")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("KatalogEkrani"), kEticaret,
                          {a("bolum", QStringLiteral("markalar"))});
    });
    t.yol({QStringLiteral("/eticaret/toplu-fiyat"), QStringLiteral("/eticaret/pazaryeri-fiyat")},
          yalinSatir("TopluFiyatEkrani", kEticaret));
    t.yol({QStringLiteral("/eticaret/site/kampanya/kampanyalar"),
           QStringLiteral("/eticaret/site/kampanya/indirimler"),
           QStringLiteral("/eticaret/site/kampanya/kuponlar")},
          [](const RotaParcalari &r) {
              return hazirlanan(r, QStringLiteral("KampanyaEkrani"), kEticaret,
                                {a("bolum", r.yol.section(QLatin1Char('/'), -1))});
          });
    t.yol({QStringLiteral("/depo")}, yalinSatir("DepoPaneliEkrani", kDepo));
    t.yol({QStringLiteral("/depo/urunler")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("DepoUrunlerEkrani"), kDepo,
                          urunArgumanlari(UrunSorgusu::rotadan(r.sorgu)));
    });
    t.yol({QStringLiteral("/depo/doviz")}, [](const RotaParcalari &r) {
        const DovizSorgusu s = DovizSorgusu::rotadan(r.sorgu);
        return hazirlanan(r, QStringLiteral("DepoDovizEkrani"), kDepo,
                          {a("durum", s.durum), a("kod", s.kod), a("q", s.q), a("sayfa", s.sayfa)});
    });
    t.yol({QStringLiteral("/depo/fiyat-anlasmalari")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("DepoFiyatEkrani"), kDepo, {a("markaId", sayi(r, "marka_id"))});
    });
    t.yol({QStringLiteral("/depo/sayim")}, [](const RotaParcalari &r) {
        const SayimSorgusu s = SayimSorgusu::rotadan(r.sorgu);
        return hazirlanan(r, QStringLiteral("DepoSayimEkrani"), kDepo, {a("liste", s.liste), a("id", s.id)});
    });
    t.yol({QStringLiteral("/depo/zimmet")}, [](const RotaParcalari &r) {
        const ZimmetSorgusu s = ZimmetSorgusu::rotadan(r.sorgu);
        return hazirlanan(r, QStringLiteral("DepoZimmetEkrani"), kDepo,
                          {a("gorunum", s.gorunum), a("durum", s.durum), a("q", s.q), a("kisi", s.kisi),
                           a("page", s.page)});
    });
    t.yol({QStringLiteral("/depo/transfer")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("DepoTransferEkrani"), kDepo,
                          {a("id", sayi(r, "id")), a("durum", metin(r, "durum"))});
    });
    t.yol({QStringLiteral("/depo/hareketler")}, [](const RotaParcalari &r) {
        const HareketSorgusu s = HareketSorgusu::rotadan(r.sorgu);
        return hazirlanan(r, QStringLiteral("DepoHareketlerEkrani"), kDepo,
                          {a("q", s.q), a("tip", s.tip), a("kaynak", s.kaynak), a("tarih1", s.tarih1),
                           a("tarih2", s.tarih2), a("depoId", s.depoId), a("sayfa", s.sayfa),
                           a("sayfaBoyutu", s.sayfaBoyutu)});
    });
    t.yol({QStringLiteral("/musteriler")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("CariListeEkrani"), kCari,
                          cariArgumanlari(CariSorgusu::rotadan(r.sorgu)));
    });
    t.yol({QStringLiteral("/musteriler/yeni")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("CariFormEkrani"), kCari,
                          {a("id", qint64(0)), a("tip", metin(r, "tip"))});
    });
    t.yol({QStringLiteral("/musteriler/duzenle")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("CariFormEkrani"), kCari,
                          {a("id", sayi(r, "id")), a("tip", QString())});
    });
    t.yol({QStringLiteral("/musteriler/detay")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("CariDetayEkrani"), kCari,
                          {a("id", sayi(r, "id")), a("sekme", metin(r, "sekme"))});
    });
    t.yol({QStringLiteral("/kasa-banka")}, [](const RotaParcalari &r) {
        const KbHareketSorgusu s = KbHareketSorgusu::rotadan(r.sorgu);
        return hazirlanan(r, QStringLiteral("KasaBankaEkrani"), kFinans,
                          {a("hesapId", s.hesapId), a("bas", s.bas), a("bit", s.bit), a("tur", s.tur),
                           a("yon", s.yon), a("q", s.q), a("sayfa", s.sayfa), a("limit", s.limit)});
    });
    t.yol({QStringLiteral("/masraflar")}, [](const RotaParcalari &r) {
        const MasrafSorgusu s = MasrafSorgusu::rotadan(r.sorgu);
        return hazirlanan(r, QStringLiteral("MasraflarEkrani"), kFinans,
                          {a("durum", s.durum), a("kalemId", s.kalemId), a("ay", s.ay), a("q", s.q),
                           a("tekrarId", s.tekrarId), a("sayfa", s.sayfa), a("limit", s.limit),
                           a("id", sayi(r, "id"))});
    });
    t.yol({QStringLiteral("/cek-senet")}, [](const RotaParcalari &r) {
        const CsSorgusu s = CsSorgusu::rotadan(r.sorgu);
        return hazirlanan(r, QStringLiteral("CekSenetEkrani"), kFinans,
                          {a("yon", s.yon), a("durum", s.durum), a("tur", s.tur), a("q", s.q),
                           a("sayfa", s.sayfa), a("limit", s.limit), a("id", sayi(r, "id"))});
    });
    t.yol({QStringLiteral("/kargo-etiket")}, yalinSatir("OtomatikEtiketEkrani", kKargo));
    t.yol({QStringLiteral("/kargo-etiket/elle")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("ElleYazdirEkrani"), kKargo, {a("kanal", metin(r, "kanal"))});
    });
    t.yol({QStringLiteral("/kargo-etiket/sablon")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("EtiketSablonEkrani"), kKargo, {a("sablon", sayi(r, "sablon"))});
    });
    t.yol({QStringLiteral("/paketleme")}, yalinSatir("PaketlemeEkrani", QStringLiteral("Kargo Paketleme")));
    t.yol({QStringLiteral("/geliver")}, [](const RotaParcalari &r) {
        const GlSorgu s = GlSorgu::rotadan(r.sorgu);
        return hazirlanan(
            r, QStringLiteral("GeliverEkrani"), QStringLiteral("Geliver"),
            {a("q", s.q), a("grup", s.grup), a("durum", s.durum), a("sayfa", s.sayfa), a("adet", s.adet)});
    });
    t.yol({QStringLiteral("/geliver/ayarlar")},
          yalinSatir("GeliverAyarlarEkrani", QStringLiteral("Geliver")));
    t.yol({QStringLiteral("/siparis-kontrol")},
          yalinSatir("SiparisKontrolEkrani", QStringLiteral("Sipariş Kontrol")));
    t.yol({QStringLiteral("/takvim"), QStringLiteral("/takvim/etkinlikler")}, [](const RotaParcalari &r) {
        const std::optional<QDate> tarih = takvimTarihi(metin(r, "tarih"));
        return hazirlanan(r, QStringLiteral("TakvimEkrani"), kTakvim,
                          {a("eventType", metin(r, "event_type")),
                           a("tarih", tarih ? tarih->toString(Qt::ISODate) : QString())});
    });
    t.yol({QStringLiteral("/takvim/hatirlaticilar")}, yalinSatir("HatirlaticilarEkrani", kTakvim));
    t.yol({QStringLiteral("/takvim/ozel-gunler")}, yalinSatir("OzelGunlerEkrani", kTakvim));
    t.yol({QStringLiteral("/takvim/bildirim-gecmisi"), QStringLiteral("/takvim/sms-hatirlatmalari")},
          yalinSatir("BildirimGecmisiEkrani", kTakvim));
    t.yol({QStringLiteral("/takvim/ayarlar")}, yalinSatir("TakvimAyarlariEkrani", kTakvim));
    t.yol({QStringLiteral("/raporlar"), QStringLiteral("/raporlar/finans"), QStringLiteral("/raporlar/kdv"),
           QStringLiteral("/raporlar/vergi"), QStringLiteral("/raporlar/nakit-akis"),
           QStringLiteral("/raporlar/vade-analizi")},
          [](const RotaParcalari &r) {
              return hazirlanan(r, QStringLiteral("RaporlarEkrani"), kRaporlar, {a("rota", r.metin)});
          });
    t.yol({QStringLiteral("/muhasebe")}, yalinSatir("MuhasebeEkrani", kFinans));
    t.yol({QStringLiteral("/muhasebe/beyannameler")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("BeyannamelerEkrani"), kFinans,
                          {a("cop", metin(r, "cop") == u"1"), a("durum", metin(r, "durum"))});
    });
    t.yol({QStringLiteral("/muhasebe/vergiler/acilis-devir")}, yalinSatir("VergiDevirEkrani", kFinans));
    t.yol({QStringLiteral("/dijital-operasyonlar")}, yalinSatir("DijitalGenelBakisEkrani", kDijital));
    t.yol({QStringLiteral("/dijital-operasyonlar/musteriler")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("DijitalMusterilerEkrani"), kDijital,
                          {a("durum", metin(r, "durum"))});
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/planlayici")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("DijitalPlanlayiciEkrani"), kDijital,
                          {a("ay", metin(r, "ay")), a("cariId", sayi(r, "cari_id"))});
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/takvim")}, [](const RotaParcalari &r) {
        EkranArgumanlari argumanlar = {a("ay", metin(r, "ay")), a("cariId", sayi(r, "cari_id")),
                                       a("durum", metin(r, "durum"))};
        if (const std::optional<DjTopluOnDoldurma> d = DjTopluOnDoldurma::sorgudan(r.sorgu)) {
            argumanlar << a("onDoldurma.tarih", d->tarih) << a("onDoldurma.hesap", d->hesap)
                       << a("onDoldurma.urun", d->urun) << a("onDoldurma.urunAd", d->urunAd)
                       << a("onDoldurma.tur", d->tur) << a("onDoldurma.saat", d->saat);
        } else {
            argumanlar << a("onDoldurma", QStringLiteral("yok"));
        }
        return hazirlanan(r, QStringLiteral("DijitalTakvimEkrani"), kDijital, argumanlar);
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/gorevler")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("DijitalGorevlerEkrani"), kDijital,
                          {a("cariId", sayi(r, "cari_id"))});
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/gonderi-hazirla")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("DijitalGonderiHazirlaEkrani"), kDijital,
                          {a("cariId", sayi(r, "cari_id")), a("tarih", metin(r, "tarih")),
                           a("duzenle", sayi(r, "duzenle"))});
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/sosyal-hesaplar")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("DijitalSosyalHesaplarEkrani"), kDijital,
                          {a("cariId", sayi(r, "cari_id"))});
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/odemeler")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("DijitalOdemelerEkrani"), kDijital,
                          {a("durum", metin(r, "durum")), a("cariId", sayi(r, "cari_id"))});
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/raporlar")}, yalinSatir("DijitalRaporlarEkrani", kDijital));
    t.yol({QStringLiteral("/dijital-operasyonlar/dosyalar")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("DijitalDosyalarEkrani"), kDijital,
                          {a("cariId", sayi(r, "cari_id"))});
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/paketler")}, yalinSatir("DijitalPaketlerEkrani", kDijital));
    t.yol({QStringLiteral("/dijital-operasyonlar/reklamlar")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("DijitalReklamlarEkrani"), kDijital,
                          {a("cariId", sayi(r, "cari_id"))});
    });
    t.yol({QStringLiteral("/ayarlar/kullanicilar")}, yalinSatir("KullanicilarEkrani", kAyarlar));
    t.yol({QStringLiteral("/ayarlar/roller")}, yalinSatir("KullaniciGruplariEkrani", kAyarlar));
    t.yol({QStringLiteral("/ayarlar/bagli-cihazlar")}, yalinSatir("BagliCihazlarEkrani", kAyarlar));
    t.yol({QStringLiteral("/ayarlar/tanimlar")}, yalinSatir("TanimlarEkrani", kAyarlar));
    t.yol({QStringLiteral("/ayarlar/firma-bilgileri")}, yalinSatir("FirmaBilgileriEkrani", kAyarlar));
    t.yol({QStringLiteral("/personel"), QStringLiteral("/personel/personeller"),
           QStringLiteral("/personel/departmanlar"), QStringLiteral("/personel/pozisyonlar"),
           QStringLiteral("/personel/izin"), QStringLiteral("/personel/mesai"),
           QStringLiteral("/personel/avans"), QStringLiteral("/personel/zimmet"),
           QStringLiteral("/personel/performans"), QStringLiteral("/personel/cihaz-ayarlar")},
          personelYerTutucusu);

    // The modules that own their paths, in this order: the first that answers wins.
    t.fabrika(faturaYerTutucusu);
    t.fabrika(pazaryeriYerTutucusu);
    t.fabrika(destekYerTutucusu);
    t.fabrika(kasaYerTutucusu);
    t.fabrika(satisEmriYerTutucusu);
    t.fabrika(geriBildirimYerTutucusu);
    t.fabrika(kafeYerTutucusu);
    t.fabrika(teklifYerTutucusu);
    t.fabrika([](const RotaParcalari &r) { return ekEkranUret(r); });
    return t;
}

} // namespace

EkranKurucu ekranCoz(const QString &rota) {
    static const EkranTablosu tablo = tabloKur();
    const RotaParcalari parcalar = RotaParcalari::ayristir(rota);
    if (EkranKurucu kurucu = tablo.coz(parcalar))
        return kurucu;
    return {[rota](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
                return new TasinmadiEkrani(kapsayici, rota, ust);
            },
            true};
}

QWidget *ekranUret(Kapsayici &kapsayici, const QString &rota, QWidget *ust) {
    return ekranCoz(rota).kur(kapsayici, ust);
}

bool masaustuEkraniVar(const QString &rota) {
    return !ekranCoz(rota).yerTutucu;
}

} // namespace tarvix
