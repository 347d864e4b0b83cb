/*
 * Holds the status logic and the Turkish texts of the transfer screen as free functions that keep
 * no state besides constant tables. Statuses travel as string keys: transferDurumlari gives a key
 * its label, tone and icon, transferSonrakiDurumlar decides which keys may follow, and
 * transferAksiyonlari turns those into buttons. The target key a button carries selects its
 * question in transferDurumSorusu, while transferEksikSorusu builds a question from a result that
 * lists short lines. An unknown key falls through to a default instead of failing, so a new status
 * has to be added in several of these functions.
 */
#include "app/ekranlar/depo/transfer/transfer_kurallari.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/kit/dpx_sayi.h"
#include "app/ekranlar/depo/depo_sayi.h"

namespace tarvix {

namespace {

// The two closing statuses. The table, the follow-up rules, the buttons and the questions compare
// against these same constants, so a changed key stays consistent within this file.
const QString kTamamlandi = QStringLiteral("tamamlandi");
const QString kIptal = QStringLiteral("iptal_edildi");

} // namespace

// The order of the entries is part of the contract: the flow strip takes the labels of its four
// steps by index 0 to 3, so a status inserted before "tamamlandi" would shift them. The table is
// built once, on the first call, and the returned reference stays valid afterwards.
const QList<TransferDurumTanimi> &transferDurumlari() {
    static const QList<TransferDurumTanimi> kTablo{
        {QStringLiteral("beklemede"), QStringLiteral("Bekliyor"), QStringLiteral("muted"), Ikon{0xf252}},
        {QStringLiteral("hazirlaniyor"), QStringLiteral("Hazırlanıyor"), QStringLiteral("fire"),
         Ikon{0xf49e}},
        {QStringLiteral("transferde"), QStringLiteral("Yolda"), QStringLiteral("transfer"), Ikon{0xf0d1}},
        {kTamamlandi, QStringLiteral("Tamamlandı"), QStringLiteral("giris"), Ikon{0xf058}},
        {kIptal, QStringLiteral("İptal edildi"), QStringLiteral("cikis"), Ikon{0xf057}},
    };
    return kTablo;
}

QString transferDurumEtiketi(const QString &durum) {
    for (const TransferDurumTanimi &t : transferDurumlari())
        if (t.anahtar == durum)
            return t.etiket;
    return durum;
}

DpxPill::Veri transferDurumPili(const QString &durum) {
    for (const TransferDurumTanimi &t : transferDurumlari())
        if (t.anahtar == durum) {
            const auto [arka, yazi] = DpxPill::pillRenkleri(t.ton);
            return {.metin = t.etiket, .arka = arka, .yazi = yazi, .ikon = t.simge};
        }
    const auto [arka, yazi] = DpxPill::pillRenkleri(QStringLiteral("muted"));
    return {.metin = durum, .arka = arka, .yazi = yazi, .ikon = Ikon{0xf111}};
}

QStringList transferSonrakiDurumlar(const QString &durum) {
    if (durum == kTamamlandi || durum == kIptal)
        return {};
    if (durum == u"beklemede")
        return {QStringLiteral("hazirlaniyor"), QStringLiteral("transferde"), kTamamlandi, kIptal};
    if (durum == u"hazirlaniyor")
        return {QStringLiteral("transferde"), kTamamlandi, kIptal};
    // Reached by "transferde" and also by any key not handled above.
    return {kTamamlandi, kIptal};
}

// The buttons keep the order of transferSonrakiDurumlar: "hazirlaniyor" gives the transit,
// completion and cancel buttons, and a closed status gives an empty list. The last branch assumes
// kIptal, so a new target status needs its own branch or it would appear under the cancel label
// while carrying its own key.
QList<TransferDugmesi> transferAksiyonlari(const QString &durum) {
    QList<TransferDugmesi> liste;
    for (const QString &hedef : transferSonrakiDurumlar(durum)) {
        if (hedef == u"hazirlaniyor")
            liste.append({QStringLiteral("Hazırlamaya Başla"), hedef, Ikon{0xf49e}});
        else if (hedef == u"transferde")
            liste.append({QStringLiteral("Yola Çıkar"), hedef, Ikon{0xf0d1}});
        else if (hedef == kTamamlandi)
            liste.append({QStringLiteral("Teslim Al ve Tamamla"), hedef, Ikon{0xf00c}, true});
        else
            liste.append({QStringLiteral("İptal Et"), hedef, Ikon{0xf057}, false, true});
    }
    return liste;
}

TransferDurumSorusu transferDurumSorusu(const TransferSatiri &t, const QString &hedef) {
    TransferDurumSorusu s;
    if (hedef == u"hazirlaniyor") {
        s.baslik = QStringLiteral("Hazırlamaya başlansın mı?");
        s.ayar.metin =
            QStringLiteral("Sevkiyat toplanmaya başlandı olarak işaretlenecek. Stok henüz taşınmaz.");
        s.onay = QStringLiteral("Başlat");
    } else if (hedef == u"transferde") {
        s.baslik = QStringLiteral("Yola çıkarılsın mı?");
        s.ayar.metin =
            QStringLiteral("Sevkiyat yolda olarak işaretlenecek. Stok teslim alındığında taşınacak.");
        s.onay = QStringLiteral("Yola çıkar");
    } else if (hedef == kTamamlandi) {
        s.baslik = QStringLiteral("Transfer tamamlansın mı?");
        s.ayar.metin = QStringLiteral("Her kalem için bir transfer hareketi yazılacak.");
        s.onay = QStringLiteral("Evet, tamamla");
        // An empty warehouse name falls back to a generic phrase that still fits the sentence:
        // source "Merkez" with an empty target gives "Merkez deposundan düşer, hedef depoya
        // eklenir."
        const QString cikis = t.cikisDepoAd.isEmpty() ? QStringLiteral("Çıkış deposundan")
                                                      : t.cikisDepoAd + QStringLiteral(" deposundan");
        const QString hedefAd = t.hedefDepoAd.isEmpty() ? QStringLiteral("hedef depoya")
                                                        : t.hedefDepoAd + QStringLiteral(" deposuna");
        s.ayar.maddeler = {cikis + QStringLiteral(" düşer, ") + hedefAd + QStringLiteral(" eklenir."),
                           QStringLiteral("Toplam stok DEĞİŞMEZ, yalnız yeri değişir."),
                           QStringLiteral("Tamamlanan transfer geri alınamaz.")};
    } else {
        s.baslik = QStringLiteral("Transfer iptal edilsin mi?");
        s.ayar.metin = QStringLiteral("Sevkiyat kapanır, stok hiç taşınmaz. Bu işlem geri alınamaz.");
        s.onay = QStringLiteral("Evet, iptal et");
        s.ayar.tehlike = true;
    }
    return s;
}

TransferDurumSorusu transferEksikSorusu(const TransferDurumSonucu &sonuc) {
    TransferDurumSorusu s;
    s.baslik = QStringLiteral("Çıkış deposu yetersiz");
    s.onay = QStringLiteral("Yine de tamamla");
    s.ayar.metin = sonuc.mesaj;
    s.ayar.tehlike = true;
    // One bullet per short line, with the balance first and the wanted quantity second. The
    // closing bullet about the negative balance is added even when the list is empty.
    for (const EksikKalem &e : sonuc.eksikler)
        s.ayar.maddeler << e.ad + QStringLiteral(" — deposunda ") + dpxSay(e.mevcut) +
                               QStringLiteral(", taşınacak ") + dpxSay(e.istenen);
    s.ayar.maddeler << QStringLiteral("Devam ederseniz bu ürünlerin çıkış deposu bakiyesi negatife düşecek.");
    return s;
}

int transferAkisKonumu(const QString &durum) {
    static const QStringList kAdimlar{QStringLiteral("beklemede"), QStringLiteral("hazirlaniyor"),
                                      QStringLiteral("transferde"), kTamamlandi};
    // indexOf gives -1 for a key outside the steps, which is how callers recognise a cancelled
    // transfer.
    return int(kAdimlar.indexOf(durum));
}

QString transferUyariBasligi(qint64 eksikli) {
    return QString::number(eksikli) + QStringLiteral(" üründe çıkış deposu yetersiz");
}

QString transferUyariMetni(const QString &cikisDepoAd) {
    return QStringLiteral("Tamamlarsanız o ürünlerin ") +
           (cikisDepoAd.isEmpty() ? QStringLiteral("çıkış deposu") : cikisDepoAd) +
           QStringLiteral(" bakiyesi negatife düşer. Aşağıda turuncu işaretli satırlar bunlar.");
}

QString transferDepoYetersizMetni(const QList<IdAd> &depolar) {
    // The second text covers every size other than 1, so it is only true for an empty list;
    // callers must not pass two or more warehouses.
    const QString durum = depolar.size() == 1
                              ? QStringLiteral("“") + depolar.first().ad + QStringLiteral("” tanımlı")
                              : QStringLiteral("hiç aktif depo yok");
    return QStringLiteral("Transfer, stoğu bir depodan diğerine taşır. Şu an ") + durum +
           QStringLiteral(
               ", bu yüzden taşınacak bir yer yok. İkinci depoyu tanımladığınızda bu ekran çalışmaya "
               "başlar.");
}

double transferEklenecekMiktar(const QString &metin) {
    const std::optional<double> m = dpxSayiOku(metin, depoMiktarKurali());
    // Unreadable text leaves the optional empty, and the && keeps it from being dereferenced. A
    // read 0 or -2 also ends up as 1.
    return m && *m > 0 ? *m : 1.0;
}

QString transferDegerMetni(double deger) {
    // A NaN fails the comparison too and shows as the dash.
    return deger > 0 ? sayiTr(deger) + QStringLiteral(" ₺") : QStringLiteral("—");
}

} // namespace tarvix
