/*
 * Keeps, per user and company, how many unread replies each ticket had when last seen and with
 * which signature, in one JSON file in the application's data folder. The file is read on first
 * use into a tree in memory; later reads and writes work on that tree, and a write saves the whole
 * of it. Unusable entries are skipped instead of raising an error, so the caller gets a smaller
 * trace, or none.
 */
#include "app/ekranlar/destek/bildirim/destek_iz.h"

#include "app/core/uygulama_veri_klasoru.h"

#include <QDebug>
#include <QDir>

namespace tarvix {

std::optional<qint64> destekTamSayi(const Json &j) {
    // Fractions are cut, so 3.9 gives 3; a string must be a whole number apart from white space
    // around it, as " 42 ". Booleans and null give nothing.
    if (j.is_number())
        return qint64(j.get<double>());
    if (j.is_string()) {
        bool tamam = false;
        const qint64 n = QString::fromStdString(j.get<std::string>()).trimmed().toLongLong(&tamam);
        if (tamam)
            return n;
    }
    return std::nullopt;
}

namespace {

QString anahtar(qint64 kullanici, qint64 firma) {
    return QStringLiteral("%1:%2").arg(kullanici).arg(firma);
}

} // namespace

qint64 DestekIz::toplam() const {
    qint64 t = 0;
    for (qint64 n : talepler)
        t += n;
    return t;
}

DestekDosyaDeposu::DestekDosyaDeposu(Kapsayici &)
    : yol_(QDir(uygulamaVeriKlasoru()).filePath(QString::fromLatin1(kDosyaAdi))) {}

Json &DestekDosyaDeposu::kok() {
    if (!kok_) {
        kok_ = Json::object();
        const DosyaIcerigi d = dosyaIcerigiOku(yol_);
        if (!d.hata.isEmpty()) {
            qDebug().noquote() << "[destek-bildirim] durum dosyası okunamadı (boş iz ile devam):" << d.hata;
        } else if (d.var) {
            // The last argument turns exceptions off: bad JSON gives a discarded value, which is
            // no object, and the empty tree stays.
            Json j =
                Json::parse(d.icerik.constData(), d.icerik.constData() + d.icerik.size(), nullptr, false);
            if (j.is_object())
                kok_ = std::move(j);
            else
                qDebug().noquote()
                    << "[destek-bildirim] durum dosyası okunamadı (boş iz ile devam): geçersiz JSON";
        }
        // After this the callers can index "izler" without checking it.
        if (!kok_->contains("izler") || !(*kok_)["izler"].is_object())
            (*kok_)["izler"] = Json::object();
    }
    return *kok_;
}

std::optional<DestekIz> DestekDosyaDeposu::oku(qint64 kullanici, qint64 firma) {
    const Json &izler = kok()["izler"];
    const auto it = izler.find(anahtar(kullanici, firma).toStdString());
    // No entry differs from an empty one: the service takes the first for a first run and shows no
    // cards.
    if (it == izler.end() || !it->is_object())
        return std::nullopt;
    DestekIz iz;
    if (const auto t = it->find("talepler"); t != it->end() && t->is_object())
        for (auto e = t->begin(); e != t->end(); ++e) {
            const std::optional<qint64> id = destekTamSayi(Json(e.key()));
            const std::optional<qint64> n = destekTamSayi(e.value());
            if (id && n && *id >= 1 && *n >= 1)
                iz.talepler.insert(*id, *n);
        }
    if (const auto s = it->find("imzalar"); s != it->end() && s->is_object())
        for (auto e = s->begin(); e != s->end(); ++e) {
            const std::optional<qint64> id = destekTamSayi(Json(e.key()));
            // The counts must be read before the signatures, as a signature without an accepted
            // count is dropped.
            if (id && iz.talepler.contains(*id) && e.value().is_string())
                iz.imzalar.insert(*id, QString::fromStdString(e.value().get<std::string>()));
        }
    qint64 ms = 0;
    if (const auto z = it->find("zaman"); z != it->end())
        ms = std::max<qint64>(0, destekTamSayi(*z).value_or(0));
    iz.zaman = QDateTime::fromMSecsSinceEpoch(ms);
    return iz;
}

bool DestekDosyaDeposu::yaz(qint64 kullanici, qint64 firma, const DestekIz &iz) {
    Json talepler = Json::object();
    Json imzalar = Json::object();
    for (auto it = iz.talepler.begin(); it != iz.talepler.end(); ++it) {
        if (it.value() < 1)
            continue;
        talepler[std::to_string(it.key())] = it.value();
        if (const auto s = iz.imzalar.find(it.key()); s != iz.imzalar.end())
            imzalar[std::to_string(it.key())] = s.value().toStdString();
    }
    Json &k = kok();
    // Replaces the entry of this pair alone; those of other users and companies in the tree are
    // saved along with it.
    k["izler"][anahtar(kullanici, firma).toStdString()] = {
        {"talepler", talepler}, {"imzalar", imzalar}, {"zaman", iz.zaman.toMSecsSinceEpoch()}};
    k["surum"] = 1;
    const std::string metin = k.dump();
    QString hata;
    // On failure the tree in memory still holds the new trace, so a later write can save it.
    if (!ozelDosyayaYaz(yol_, QByteArrayView(metin.data(), qsizetype(metin.size())), &hata)) {
        qDebug().noquote() << "[destek-bildirim] durum dosyası yazılamadı:" << hata;
        return false;
    }
    ++yazimSayisi_;
    return true;
}

} // namespace tarvix
