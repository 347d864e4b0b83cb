/*
 * Prepares the texts and verdicts for taking marketplace orders into processing, without any
 * widget. The text helpers turn a channel key and a list of numbers into the confirmation and the
 * limit refusal. pzmIslemeAlKontrol reads each order back through detayOku, has pzmIslemeAlHukmu
 * sort its status into a group and builds one PzmKontrol from the group counts. Calls share
 * nothing but the constant channel table.
 */
#include "app/ekranlar/pazaryeri/pzm_isleme_al.h"

#include "app/ekranlar/pazaryeri/pzm_detay.h"

#include <QSet>

namespace tarvix {

QList<QString> pzmNolariTemizle(const QList<QString> &nolar) {
    QList<QString> sonuc;
    // The repeat test runs on the trimmed text: {" 12", "7", "", "12 "} gives {"12", "7"}.
    QSet<QString> gorulen;
    for (const QString &n : nolar) {
        const QString t = n.trimmed();
        if (t.isEmpty() || gorulen.contains(t))
            continue;
        gorulen.insert(t);
        sonuc << t;
    }
    return sonuc;
}

QString pzmKanalda(const QString &kanal) {
    // The endings are written out per name because the Turkish suffix follows the sound of the
    // word (n11'de, Pazarama'da).
    static const QHash<QString, QString> k{
        {QStringLiteral("trendyol"), QStringLiteral("Trendyol'da")},
        {QStringLiteral("hepsiburada"), QStringLiteral("Hepsiburada'da")},
        {QStringLiteral("n11"), QStringLiteral("n11'de")},
        {QStringLiteral("pttavm"), QStringLiteral("PTT AVM'de")},
        {QStringLiteral("trendruum"), QStringLiteral("Trendruum'da")},
        {QStringLiteral("pazarama"), QStringLiteral("Pazarama'da")},
    };
    return k.value(kanal, QStringLiteral("pazaryerinde"));
}

PzmIslemeAlOnayi pzmIslemeAlOnayi(const QString &kanal, const QList<QString> &nolar,
                                  const QString &onayBasligi) {
    const qsizetype n = nolar.size();
    PzmIslemeAlOnayi o;
    o.baslik = !onayBasligi.isEmpty() ? onayBasligi
               : n == 1               ? QStringLiteral("Sipariş işleme alınsın mı?")
                                      : QStringLiteral("%1 sipariş işleme alınsın mı?").arg(n);
    o.metin = (n == 1 ? QStringLiteral("Siparişin") : QStringLiteral("%1 siparişin").arg(n)) +
              QStringLiteral(" durumu ") + pzmKanalda(kanal) +
              QStringLiteral(" \"Hazırlanıyor\" olarak güncellenir; bu adım geri alınamaz.");
    // Eight orders give a single line with the first number and "7 diğeri". first() needs a
    // non-empty list, which the else branch has, being reached from six orders up.
    if (n <= 5) {
        for (const QString &no : nolar)
            o.maddeler << QStringLiteral("Sipariş ") + no;
    } else {
        o.maddeler << QStringLiteral("Sipariş %1 ve %2 diğeri").arg(nolar.first()).arg(n - 1);
    }
    return o;
}

std::pair<QString, QString> pzmIslemeAlSiniri(qint64 azami) {
    return {QStringLiteral("En çok %1 sipariş").arg(azami),
            QStringLiteral("Tek seferde en çok %1 sipariş işleme alınabilir; seçimi daraltın.").arg(azami)};
}

std::pair<QString, int> pzmIslemeAlHukmu(const QString &durum, const QString &metin) {
    if (durum == u"hazirlaniyor" || durum == u"kargoda" || durum == u"teslim_edildi")
        return {QStringLiteral("İşlendi — ") + metin, 0};
    if (durum == u"yeni")
        return {QStringLiteral("İşlenmedi — hâlâ ") + metin, 1};
    // Whatever is not named above lands here, an empty or unknown status too; metin is display
    // text and plays no part in the choice.
    return {QStringLiteral("Durum değişti (%1) — işleme alınmadı").arg(metin), 2};
}

namespace {

QCoro::Task<PzmSiparisDetayi> detayOku(PzmIstemci istemci, QString kanal, PzmBekleme bekle, QString no) {
    // The retry helper gets a function, not a task, since each attempt needs a new request.
    std::function<QCoro::Task<PzmSiparisDetayi>()> oku = [istemci, kanal, no] {
        return istemci.siparisDetayi(kanal, no);
    };
    co_return co_await pzmOkumaTekrarli<PzmSiparisDetayi>(std::move(oku), std::move(bekle));
}

} // namespace

QCoro::Task<PzmKontrol> pzmIslemeAlKontrol(PzmIstemci istemci, QString kanal, QList<QString> nolar,
                                           PzmBekleme bekle) {
    std::function<QCoro::Task<PzmSiparisDetayi>(QString)> islem = [istemci, kanal, bekle](QString no) {
        return detayOku(istemci, kanal, bekle, std::move(no));
    };
    const QList<PzmSiparisDetayi> detaylar =
        co_await pzmSinirliParalel<QString, PzmSiparisDetayi>(nolar, std::move(islem));
    PzmKontrol k;
    // Indexed by the group pzmIslemeAlHukmu returns, so a fourth group there needs a longer array
    // here.
    int sayac[3] = {0, 0, 0};
    for (qsizetype i = 0; i < nolar.size(); ++i) {
        // The results keep the order of nolar, so index i means the same order in both lists.
        const PzmSiparisSatiri &s = detaylar.at(i).satir;
        const auto [hukum, grup] = pzmIslemeAlHukmu(s.durum, s.durumMetni());
        ++sayac[grup];
        k.satirlar.append({nolar.at(i), hukum});
        if (grup == 0)
            k.tamamlananlar.append(nolar.at(i));
    }
    const qsizetype n = nolar.size();
    if (sayac[0] == n) {
        k.tamam = true;
        k.mesaj = QStringLiteral("Doğrulandı: %1 siparişin tamamı işleme alınmış.").arg(n);
        co_return k;
    }
    // Five orders split 3, 1, 1 give all three parts; a zero count is left out, except that of the
    // processed orders. The retry hint needs at least one order still new.
    QStringList parcalar{QStringLiteral("%1 sipariş işleme alınmış").arg(sayac[0])};
    if (sayac[1] > 0)
        parcalar << QStringLiteral("%1 sipariş hâlâ \"Yeni\"").arg(sayac[1]);
    if (sayac[2] > 0)
        parcalar << QStringLiteral("%1 siparişin durumu değişmiş (ör. iptal; işleme alınmadı)").arg(sayac[2]);
    k.mesaj = QStringLiteral("Doğrulandı: ") + parcalar.join(QStringLiteral(", ")) + u'.' +
              (sayac[1] > 0 ? QStringLiteral(" İsterseniz aynı istekle yeniden deneyin.") : QString());
    co_return k;
}

} // namespace tarvix
