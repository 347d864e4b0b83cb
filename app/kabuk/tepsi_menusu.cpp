#include "app/kabuk/tepsi_menusu.h"

#include "app/bildirim/pazaryeri/py_kartlari.h"

#include <QStringList>

namespace tarvix {

namespace {

constexpr qsizetype kEtiketSiniri = 64;
constexpr qsizetype kIpucuSiniri = 127;
constexpr qsizetype kAltMenuSiniri = 8;

// The first n characters and "…", without splitting a character made of two UTF-16 units.
QString kes(const QString &metin, qsizetype n) {
    if (n > 0 && metin.at(n - 1).isHighSurrogate())
        --n;
    return metin.left(n) + QStringLiteral("…");
}

TepsiOgesi ayirici() {
    return {.tur = TepsiOgeTuru::ayirici, .devreDisi = true};
}

TepsiOgesi oge(const QString &anahtar, const QString &etiket, bool devreDisi = false) {
    return {.anahtar = anahtar, .etiket = etiket, .devreDisi = devreDisi};
}

TepsiOgesi onay(const QString &anahtar, const QString &etiket, bool isaretli) {
    return {.tur = TepsiOgeTuru::onayKutusu, .anahtar = anahtar, .etiket = etiket, .isaretli = isaretli};
}

QList<TepsiOgesi> hatirlatmaAltMenusu(const TepsiBilgisi &bilgi) {
    QList<TepsiOgesi> ogeler;
    for (const TepsiHatirlatmasi &h :
         bilgi.hatirlatmalar.first(std::min(bilgi.hatirlatmalar.size(), kAltMenuSiniri))) {
        const QString metin = h.zaman.isEmpty() ? h.baslik : h.zaman + QStringLiteral(" · ") + h.baslik;
        ogeler.append(oge(QStringLiteral("hat:") + QString::number(h.id), tepsiEtiketi(metin)));
    }
    if (!bilgi.hatirlatmalar.isEmpty())
        ogeler.append(ayirici());
    ogeler.append(oge(QStringLiteral("hat_tum"), QStringLiteral("Tümünü göster")));
    ogeler.append(oge(QStringLiteral("hat_oku"), QStringLiteral("Tümünü okundu say")));
    return ogeler;
}

QList<TepsiOgesi> pyAltMenusu(const TepsiBilgisi &bilgi) {
    QList<TepsiOgesi> ogeler;
    const QList<PyBildirim> &liste = bilgi.pyBildirimleri;
    for (const PyBildirim &b : liste.first(std::min(liste.size(), kAltMenuSiniri))) {
        const QString saat = pySaat(b);
        const QString satir = pySatir(b);
        ogeler.append(oge(QStringLiteral("py:") + QString::number(b.id),
                          tepsiEtiketi(saat.isEmpty() ? satir : saat + QStringLiteral(" · ") + satir)));
    }
    if (liste.size() > kAltMenuSiniri)
        ogeler.append(oge(QStringLiteral("py_daha"),
                          u'+' + QString::number(liste.size() - kAltMenuSiniri) + QStringLiteral(" daha"),
                          true));
    ogeler.append(ayirici());
    ogeler.append(oge(QStringLiteral("py_oku"), QStringLiteral("Tümünü okundu say")));
    return ogeler;
}

QString pyEtiketi(const TepsiBilgisi &bilgi) {
    const qint64 siparis = bilgi.pySiparis();
    const qint64 soru = bilgi.pySoru();
    if (soru == 0)
        return QStringLiteral("Yeni siparişler (") + QString::number(siparis) + u')';
    if (siparis == 0)
        return QStringLiteral("Yeni müşteri soruları (") + QString::number(soru) + u')';
    return QStringLiteral("Yeni siparişler ve sorular (") + QString::number(siparis + soru) + u')';
}

QString turAdi(TepsiOgeTuru tur) {
    switch (tur) {
    case TepsiOgeTuru::normal:
        return QStringLiteral("normal");
    case TepsiOgeTuru::ayirici:
        return QStringLiteral("separator");
    case TepsiOgeTuru::altMenu:
        return QStringLiteral("submenu");
    case TepsiOgeTuru::onayKutusu:
        return QStringLiteral("checkbox");
    }
    return {};
}

// Keys and labels may hold the signature's own marks: escaped, two different menus never meet.
QString imzaMetni(const QString &metin, bool var) {
    if (!var)
        return QStringLiteral("null");
    QString sonuc;
    for (const QChar c : metin) {
        if (c == u'\\' || c == u'|' || c == u';' || c == u'[' || c == u']')
            sonuc.append(u'\\');
        sonuc.append(c);
    }
    return sonuc;
}

} // namespace

QString tepsiEtiketi(const QString &metin) {
    QString sonuc = metin.simplified();
    if (sonuc.size() > kEtiketSiniri)
        sonuc = kes(sonuc, kEtiketSiniri - 1);
    sonuc.replace(u'&', QStringLiteral("&&"));
    return sonuc;
}

QString tepsiIpucu(const TepsiBilgisi &bilgi) {
    QStringList satirlar{QStringLiteral("Tarvix")};
    if (bilgi.girisYapildi) {
        if (bilgi.hatirlatmaSayisi > 0)
            satirlar.append(QString::number(bilgi.hatirlatmaSayisi) +
                            QStringLiteral(" okunmamış hatırlatma"));
        if (bilgi.siparisVar && bilgi.pySiparis() > 0)
            satirlar.append(QString::number(bilgi.pySiparis()) + QStringLiteral(" yeni sipariş"));
        if (bilgi.siparisVar && bilgi.pySoru() > 0)
            satirlar.append(QString::number(bilgi.pySoru()) + QStringLiteral(" yeni müşteri sorusu"));
        if (bilgi.mesajSayisi > 0)
            satirlar.append(QStringLiteral("Teams: ") + QString::number(bilgi.mesajSayisi) +
                            QStringLiteral(" okunmamış mesaj"));
        if (bilgi.etiketCihazi)
            satirlar.append(QStringLiteral("Etiket yazıcısı: ") + bilgi.yaziciRozeti);
    }
    return tepsiIpucuSiniri(satirlar.join(u'\n'));
}

QString tepsiIpucuSiniri(const QString &ipucu) {
    return ipucu.size() > kIpucuSiniri ? kes(ipucu, kIpucuSiniri - 1) : ipucu;
}

QList<TepsiOgesi> tepsiMenusu(const TepsiBilgisi &bilgi, const TepsiAnahtarlari &anahtarlar) {
    QList<TepsiOgesi> ogeler{oge(QStringLiteral("ac"), QStringLiteral("Tarvix’u aç"))};
    if (bilgi.girisYapildi && bilgi.hatirlatmaVar) {
        ogeler.append(ayirici());
        if (bilgi.hatirlatmaSayisi < 1) {
            ogeler.append(oge(QStringLiteral("hat_yok"), QStringLiteral("Okunmamış hatırlatma yok"), true));
        } else {
            TepsiOgesi hat = oge(QStringLiteral("hat"), QStringLiteral("Hatırlatmalar (") +
                                                            QString::number(bilgi.hatirlatmaSayisi) + u')');
            hat.tur = TepsiOgeTuru::altMenu;
            hat.altOgeler = hatirlatmaAltMenusu(bilgi);
            ogeler.append(hat);
        }
        ogeler.append(oge(QStringLiteral("takvim"), QStringLiteral("Takvimi aç")));
    }
    if (bilgi.girisYapildi && bilgi.siparisVar) {
        ogeler.append(ayirici());
        if (bilgi.pyBildirimleri.isEmpty()) {
            ogeler.append(oge(QStringLiteral("py_yok"), QStringLiteral("Yeni sipariş bildirimi yok"), true));
        } else {
            TepsiOgesi py = oge(QStringLiteral("py"), pyEtiketi(bilgi));
            py.tur = TepsiOgeTuru::altMenu;
            py.altOgeler = pyAltMenusu(bilgi);
            ogeler.append(py);
        }
        ogeler.append(onay(QStringLiteral("py_siparis"), QStringLiteral("Sipariş bildirimleri"),
                           bilgi.pyTercihi.siparis));
        ogeler.append(
            onay(QStringLiteral("py_soru"), QStringLiteral("Müşteri soruları"), bilgi.pyTercihi.soru));
    }
    if (bilgi.girisYapildi && bilgi.etiketCihazi) {
        ogeler.append(ayirici());
        ogeler.append(oge(QStringLiteral("etiket_durum"),
                          tepsiEtiketi(QStringLiteral("Etiket yazıcısı: ") + bilgi.yaziciRozeti), true));
        ogeler.append(oge(QStringLiteral("etiket"), QStringLiteral("Kargo Etiketi’ni aç")));
    }
    if (bilgi.girisYapildi && bilgi.mesajSayisi > 0) {
        ogeler.append(ayirici());
        ogeler.append(oge(QStringLiteral("teams"), QStringLiteral("Teams: ") +
                                                       QString::number(bilgi.mesajSayisi) +
                                                       QStringLiteral(" okunmamış mesaj")));
    }
    ogeler.append(ayirici());
    ogeler.append(
        onay(QStringLiteral("arka"), QStringLiteral("Kapatınca arka planda çalış"), anahtarlar.arkaPlan));
    ogeler.append(
        onay(QStringLiteral("oto"), QStringLiteral("Sistem açılışında başlat"), anahtarlar.otoBaslat));
    ogeler.append(oge(QStringLiteral("guncelle"), QStringLiteral("Güncellemeleri denetle")));
    ogeler.append(ayirici());
    ogeler.append(oge(QStringLiteral("cik"), QStringLiteral("Çıkış")));
    return ogeler;
}

QString tepsiImzasi(const QList<TepsiOgesi> &ogeler) {
    QStringList parcalar;
    for (const TepsiOgesi &o : ogeler) {
        const bool ayiriciMi = o.tur == TepsiOgeTuru::ayirici;
        parcalar.append(
            turAdi(o.tur) + u'|' + imzaMetni(o.anahtar, !ayiriciMi) + u'|' + imzaMetni(o.etiket, !ayiriciMi) +
            u'|' +
            (o.isaretli ? QString::fromLatin1(*o.isaretli ? "true" : "false") : QStringLiteral("null")) +
            u'|' + QString::fromLatin1(o.devreDisi ? "true" : "false") + u'[' + tepsiImzasi(o.altOgeler) +
            u']');
    }
    return parcalar.join(u';');
}

} // namespace tarvix
