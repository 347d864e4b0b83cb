#include "app/bildirim/pazaryeri/py_kartlari.h"

#include "app/bildirim/pazaryeri/py_kanallar.h"

#include "app/core/siteyi_ac.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>
#include <chrono>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

using Pazaryeri = PyKanal;

const Pazaryeri *pazaryeri(const QString &kod) {
    return pyKanal(kod);
}

QList<qint64> pozitifler(const Json &liste) {
    QList<qint64> sonuc;
    if (!liste.is_array())
        return sonuc;
    for (const Json &e : liste)
        if (const qint64 id = azI(e); id >= 1)
            sonuc << id;
    return sonuc;
}

Json kimlikListesi(const QList<qint64> &idler) {
    Json liste = Json::array();
    for (qint64 id : idler)
        liste.push_back(id);
    return liste;
}

BildirimTuru kartTuru(const PyBildirim &b) {
    return b.soru() ? BildirimTuru::soru : BildirimTuru::siparis;
}

} // namespace

QString pyKisalt(const QString &metin, qsizetype n) {
    const QString sade = metin.simplified();
    if (sade.size() <= n)
        return sade;
    return sade.left(std::max<qsizetype>(n - 1, 0)) + QStringLiteral("…");
}

QString pyKartId(qint64 id) {
    return kPyKaynak + QLatin1Char(':') + QString::number(id);
}

QString pyPazaryeriAdi(const QString &kod) {
    const QString k = kod.trimmed().toLower();
    if (const Pazaryeri *p = pazaryeri(k))
        return QString::fromUtf8(p->ad);
    return k;
}

QString pySatir(const PyBildirim &b, qsizetype azami) {
    const QString ad = pyPazaryeriAdi(b.pazaryeriKodu);
    QString satir;
    if (b.soru()) {
        satir = QStringLiteral("Soru");
        if (!ad.isEmpty())
            satir += QStringLiteral(" (") + ad + QLatin1Char(')');
        satir += QStringLiteral(": ") + (b.govde.isEmpty() ? b.baslik : b.govde);
    } else if (const QString ref = b.referansId.trimmed(); !ref.isEmpty()) {
        satir = (ad.isEmpty() ? QStringLiteral("Sipariş") : ad) + QStringLiteral(" #") + ref;
    } else {
        satir = b.baslik.isEmpty() ? QStringLiteral("Yeni sipariş") : b.baslik;
    }
    return pyKisalt(satir, azami);
}

// "YYYY-MM-DD HH:MM…" (or with a "T") read by hand: the alerts come at sign-in, and a pattern would
// bring the expression engine into the shell's memory.
QString pySaat(const PyBildirim &b) {
    const QString t = b.olusturma.trimmed();
    static constexpr char kBicim[] = "dddd-dd-dd?dd:dd";
    if (t.size() < qsizetype(sizeof(kBicim) - 1))
        return QString();
    for (qsizetype i = 0; i < qsizetype(sizeof(kBicim) - 1); ++i) {
        const QChar c = t.at(i);
        const char b = kBicim[i];
        if (b == 'd' ? !c.isDigit() : b == '?' ? (c != u' ' && c != u'T') : c != QLatin1Char(b))
            return QString();
    }
    return t.mid(11, 5);
}

ZelpaBildirim pyKart(const PyBildirim &b, std::optional<QString> ses) {
    const QString ad = pyPazaryeriAdi(b.pazaryeriKodu);
    ZelpaBildirim kart;
    kart.id = pyKartId(b.id);
    kart.kaynak = kPyKaynak;
    kart.tur = kartTuru(b);
    const QString baslik = !b.baslik.isEmpty() ? b.baslik
                           : b.soru()          ? QStringLiteral("Yeni müşteri sorusu")
                                               : QStringLiteral("Yeni sipariş");
    kart.baslik = pyKisalt(baslik, 160);
    kart.govde = pyKisalt(b.govde, 300);
    if (const QString ref = b.referansId.trimmed(); b.siparis() && !ref.isEmpty())
        kart.alt = pyKisalt(QStringLiteral("Sipariş no: ") + ref, 80);
    kart.ust = b.soru() ? QStringLiteral("Müşteri sorusu") : QStringLiteral("Yeni sipariş");
    if (!ad.isEmpty())
        kart.ust += QStringLiteral(" · ") + ad;
    kart.zaman = b.zaman();
    kart.sure = 10s;
    kart.eylemler = {
        BildirimEylemi{.id = QStringLiteral("ok"), .etiket = QStringLiteral("Okundu")},
        BildirimEylemi{.id = QStringLiteral("ac"),
                       .etiket = b.soru() ? QStringLiteral("Soruyu aç") : QStringLiteral("Siparişi aç"),
                       .birincil = true}};
    kart.ses = std::move(ses);
    kart.veri = Json{{"id", b.id},
                     {"tur", b.tur.toStdString()},
                     {"pz", b.pazaryeriKodu.toStdString()},
                     {"ref", b.referansId.toStdString()}};
    return kart;
}

ZelpaBildirim pyGrupKarti(const QList<PyBildirim> &bildirimler, std::optional<QString> ses, QDateTime zaman) {
    QList<qint64> hepsi, siparisler, sorular;
    for (const PyBildirim &b : bildirimler) {
        hepsi << b.id;
        (b.soru() ? sorular : siparisler) << b.id;
    }
    const qsizetype s = siparisler.size();
    const qsizetype q = sorular.size();
    ZelpaBildirim kart;
    kart.id = kPyGrupKartId;
    kart.kaynak = kPyKaynak;
    kart.tur = s == 0 ? BildirimTuru::soru : BildirimTuru::siparis;
    if (s == 0)
        kart.baslik = QString::number(q) + QStringLiteral(" yeni müşteri sorusu");
    else if (q == 0)
        kart.baslik = QString::number(s) + QStringLiteral(" yeni sipariş");
    else
        kart.baslik = QString::number(s) + QStringLiteral(" yeni sipariş · ") + QString::number(q) +
                      QStringLiteral(" yeni soru");
    QStringList satirlar;
    for (qsizetype i = bildirimler.size() - 1; i >= 0 && satirlar.size() < 4; --i)
        satirlar << pySatir(bildirimler.at(i), 40);
    if (bildirimler.size() > 4)
        satirlar << QStringLiteral("+") + QString::number(bildirimler.size() - 4) + QStringLiteral(" daha");
    kart.govde = satirlar.join(QStringLiteral(" · "));
    kart.ust = QStringLiteral("Pazaryeri bildirimleri");
    kart.zaman = std::move(zaman);
    kart.sure = 10s;
    kart.eylemler = {
        BildirimEylemi{.id = QStringLiteral("ok"), .etiket = QStringLiteral("Tümünü okundu say")},
        BildirimEylemi{.id = QStringLiteral("ac"),
                       .etiket = s == 0 ? QStringLiteral("Soruları aç") : QStringLiteral("Siparişleri aç"),
                       .birincil = true}};
    kart.ses = std::move(ses);
    kart.veri = Json{{"ids", kimlikListesi(hepsi)},
                     {"siparis_ids", kimlikListesi(siparisler)},
                     {"soru_ids", kimlikListesi(sorular)},
                     {"yol", pyGrupYolu(bildirimler).toStdString()}};
    return kart;
}

ZelpaBildirim pyAcilamadiKarti(QDateTime zaman, const QString &rota) {
    ZelpaBildirim kart;
    kart.id = kPyAcilamadiKartId;
    kart.kaynak = kPyKaynak;
    kart.tur = BildirimTuru::bilgi;
    kart.baslik = QStringLiteral("Tarayıcı açılamadı");
    kart.govde =
        QStringLiteral("Bildirim okunmadı olarak tepside duruyor. Saatin yanındaki Tarvix simgesinden "
                       "yeniden açabilir ya da web panelinden bakabilirsiniz.");
    if (!rota.isEmpty())
        kart.alt = pyKisalt(webPanelAdresi().host() + rota, 80);
    kart.ust = QStringLiteral("Pazaryeri bildirimleri");
    kart.zaman = std::move(zaman);
    kart.sure = 8s;
    return kart;
}

ZelpaBildirim pyOrnekKart(std::optional<QString> ses) {
    PyBildirim ornek;
    ornek.id = 1;
    ornek.tur = PyBildirim::kSiparis;
    ornek.baslik = QStringLiteral("Yeni sipariş: Trendyol");
    ornek.govde = QStringLiteral("Trendyol üzerinden #10293847561 numaralı yeni bir sipariş geldi.");
    ornek.pazaryeriKodu = QStringLiteral("trendyol");
    ornek.referansId = QStringLiteral("10293847561");
    const ZelpaBildirim asil = pyKart(ornek, ses);
    ZelpaBildirim kart;
    kart.id = QStringLiteral("deneme:siparis");
    kart.kaynak = QStringLiteral("deneme");
    kart.tur = asil.tur;
    kart.baslik = asil.baslik;
    kart.govde = asil.govde;
    kart.alt = asil.alt;
    kart.ust = asil.ust + QStringLiteral(" · örnek");
    kart.zaman = QDateTime::currentDateTime();
    kart.sure = asil.sure;
    kart.eylemler = asil.eylemler;
    kart.ses = std::move(ses);
    return kart;
}

QList<qint64> pyKartKimlikleri(const ZelpaBildirim &kart) {
    const Json &ids = azAlan(kart.veri, "ids");
    if (ids.is_array())
        return pozitifler(ids);
    const qint64 id = azI(azAlan(kart.veri, "id"));
    return id >= 1 ? QList<qint64>{id} : QList<qint64>{};
}

QList<qint64> pyGrupAcilanlar(const ZelpaBildirim &kart) {
    if (!azAlan(kart.veri, "ids").is_array())
        return pyKartKimlikleri(kart);
    if (QList<qint64> siparisler = pozitifler(azAlan(kart.veri, "siparis_ids")); !siparisler.isEmpty())
        return siparisler;
    if (kart.veri.contains("soru_ids"))
        return pozitifler(azAlan(kart.veri, "soru_ids"));
    return pozitifler(azAlan(kart.veri, "ids"));
}

std::optional<PyBildirim> pyKartBildirimi(const ZelpaBildirim &kart) {
    const qint64 id = azI(azAlan(kart.veri, "id"));
    if (id <= 0 || !kart.veri.is_object() || kart.veri.contains("ids"))
        return std::nullopt;
    PyBildirim b;
    b.id = id;
    b.tur = azS(azAlan(kart.veri, "tur"));
    b.pazaryeriKodu = azS(azAlan(kart.veri, "pz"));
    b.referansId = azS(azAlan(kart.veri, "ref"));
    return b;
}

QString pyGrupKartYolu(const ZelpaBildirim &kart) {
    const QString yol = azS(azAlan(kart.veri, "yol"));
    return yol.startsWith(QLatin1Char('/')) ? yol : kPyTumSiparisler;
}

QString pyListeYolu(const QString &kod) {
    const Pazaryeri *p = pazaryeri(kod.trimmed());
    return p ? QString::fromLatin1(p->liste) : kPyTumSiparisler;
}

QString pyWebYolu(const PyBildirim &b) {
    const Pazaryeri *p = pazaryeri(b.pazaryeriKodu);
    if (b.soru()) {
        if (b.pazaryeriKodu.isEmpty() || b.pazaryeriKodu == QLatin1String("trendyol"))
            return QStringLiteral("/trendyol/sorular");
        return pyListeYolu(b.pazaryeriKodu);
    }
    if (p)
        if (const QString detay = pyDetayYolu(*p, b.referansId); !detay.isEmpty())
            return detay;
    return pyListeYolu(b.pazaryeriKodu);
}

QString pyGrupYolu(const QList<PyBildirim> &bildirimler) {
    QList<const PyBildirim *> siparisler;
    for (const PyBildirim &b : bildirimler)
        if (!b.soru())
            siparisler << &b;
    if (!siparisler.isEmpty()) {
        const QString &kod = siparisler.first()->pazaryeriKodu;
        for (const PyBildirim *b : siparisler)
            if (b->pazaryeriKodu != kod)
                return kPyTumSiparisler;
        return pyListeYolu(kod);
    }
    if (!bildirimler.isEmpty())
        return pyWebYolu(bildirimler.first());
    return kPyTumSiparisler;
}

} // namespace tarvix
