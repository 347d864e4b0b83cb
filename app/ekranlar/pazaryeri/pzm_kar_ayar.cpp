/*
 * Turns the threshold rule and the channel choice into JSON and back, and keeps them in one file.
 * The store holds at most one waiting state: yaz sets it, bitir takes it and writes it, and oku
 * answers from it before looking at the disk. That way a read straight after a change never
 * returns the older file.
 */
#include "app/ekranlar/pazaryeri/pzm_kar_ayar.h"

#include "app/core/uygulama_veri_klasoru.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

namespace tarvix {

KpAyarOkumasi kpAyarCoz(const Json &json) {
    // Entries that are not strings, or not plain lower-case codes, are skipped one by one; the
    // rest of the list still counts.
    static const QRegularExpression kKod(QStringLiteral("^[a-z0-9_]+$"));
    const Json o = azM(json);
    KpAyarOkumasi s;
    s.ayar = KpEsikAyari::json(azAlan(o, "esik"));
    const Json &secim = azAlan(o, "secim");
    if (secim.is_array()) {
        QStringList l;
        for (const Json &e : secim)
            if (e.is_string())
                if (const QString k = QString::fromStdString(e.get<std::string>()); kKod.match(k).hasMatch())
                    l << k;
        // A list with nothing usable left stays unset, which means all channels, not none.
        if (!l.isEmpty())
            s.secim = l;
    }
    return s;
}

Json kpAyarJson(const KpEsikAyari &a, const KpSecim &secim) {
    Json o{{"esik",
            {{"acik", a.acik},
             {"alan", a.alan.toStdString()},
             {"deger", a.esik.toStdString()},
             {"deger2", a.bordo.toStdString()},
             {"deger3", a.yesil.toStdString()},
             {"yalniz", a.yalniz}}}};
    // Without a choice the key is left out, so reading it back gives "all channels" again.
    if (secim) {
        Json l = Json::array();
        for (const QString &k : *secim)
            l.push_back(k.toStdString());
        o["secim"] = std::move(l);
    }
    return o;
}

KpAyarDosyaDeposu::KpAyarDosyaDeposu(QString dosya, QObject *ust) : QObject(ust), dosya_(std::move(dosya)) {}

// The planned timer dies with this object, so a waiting state has to be written here.
KpAyarDosyaDeposu::~KpAyarDosyaDeposu() {
    bitir();
}

QString KpAyarDosyaDeposu::varsayilanDosya() {
    return QDir(uygulamaVeriKlasoru()).filePath(QStringLiteral("kar_panosu.json"));
}

KpAyarOkumasi KpAyarDosyaDeposu::oku() {
    // What is waiting to be written is the newest state.
    if (bekleyen_)
        return kpAyarCoz(*bekleyen_);
    QFile f(dosya_);
    // A missing file is a normal first start: defaults and no message.
    if (!f.exists())
        return {};
    const QString uyari = QStringLiteral("Kâr panosu ayarları okunamadı; varsayılan eşikler kullanılıyor.");
    if (!f.open(QIODevice::ReadOnly))
        return KpAyarOkumasi{.uyari = uyari};
    const QByteArray veri = f.readAll();
    // With exceptions turned off, broken text gives a discarded value instead of a throw.
    Json j = Json::parse(veri.constBegin(), veri.constEnd(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return KpAyarOkumasi{.uyari = uyari};
    return kpAyarCoz(j);
}

void KpAyarDosyaDeposu::yaz(const KpEsikAyari &ayar, const KpSecim &secim) {
    bekleyen_ = kpAyarJson(ayar, secim);
    if (planli_)
        return;
    // Three calls in one turn start one timer, and it writes the third state.
    planli_ = true;
    QTimer::singleShot(0, this, [this] { bitir(); });
}

void KpAyarDosyaDeposu::bitir() {
    // Cleared even when nothing waits, so the next yaz can plan again.
    planli_ = false;
    if (!bekleyen_)
        return;
    const QByteArray veri = QByteArray::fromStdString(bekleyen_->dump());
    bekleyen_.reset();
    ++yazmaSayisi_;
    // A failed write is dropped: the screen goes on with the values it holds.
    ozelDosyayaYaz(dosya_, veri);
}

std::shared_ptr<KpAyarDeposu> &kpAyarDeposuProvider() {
    static std::shared_ptr<KpAyarDeposu> depo = std::make_shared<KpAyarDosyaDeposu>();
    return depo;
}

} // namespace tarvix
