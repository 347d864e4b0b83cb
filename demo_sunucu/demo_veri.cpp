/*
 * Reads a folder tree of JSON files into one map of documents and finds records in it. yukle fills
 * the map, belge hands out references into it, and kayit and kullaniciEpostayla search array
 * documents from the front and return pointers to the elements themselves. Changes made through
 * these last until the next yukle.
 */
#include "demo_sunucu/demo_veri.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace tarvix::demo {

bool DemoVeri::yukle(const QString &dizin, QString *hata) {
    const QDir kok(dizin);
    if (dizin.isEmpty() || !kok.exists()) {
        if (hata)
            *hata = QStringLiteral("Veri klasörü bulunamadı: %1").arg(dizin);
        return false;
    }

    // Filled apart and moved in at the end, so a failed load leaves the earlier documents and
    // folder as they were.
    std::map<QString, Json> yeni;
    QDirIterator gezgin(kok.absolutePath(), {QStringLiteral("*.json")}, QDir::Files | QDir::Readable,
                        QDirIterator::Subdirectories);
    while (gezgin.hasNext()) {
        const QString yol = gezgin.next();
        QFile dosya(yol);
        if (!dosya.open(QIODevice::ReadOnly)) {
            if (hata)
                *hata = QStringLiteral("%1 okunamadı: %2").arg(yol, dosya.errorString());
            return false;
        }
        Json deger = jsonOku(dosya.readAll());
        if (deger.is_discarded()) {
            if (hata)
                *hata = QStringLiteral("%1 geçerli JSON değil.").arg(yol);
            return false;
        }
        // "kasa/urunler.json" below the root loses its last five characters and becomes the key
        // "kasa/urunler".
        QString ad = kok.relativeFilePath(yol);
        ad.chop(int(qstrlen(".json")));
        yeni[ad] = std::move(deger);
    }
    // References and pointers into the earlier documents end here.
    belgeler_ = std::move(yeni);
    dizin_ = kok.absolutePath();
    return true;
}

// After this call belgeVar is true for the name, even if nothing is put in the document.
Json &DemoVeri::belge(const QString &ad) {
    return belgeler_[ad];
}

const Json &DemoVeri::belge(const QString &ad) const {
    // One shared null for absent names: a const lookup cannot insert, and the returned reference
    // must outlive the call.
    static const Json bos;
    const auto bulunan = belgeler_.find(ad);
    return bulunan == belgeler_.end() ? bos : bulunan->second;
}

bool DemoVeri::belgeVar(const QString &ad) const {
    return belgeler_.count(ad) > 0;
}

QStringList DemoVeri::belgeAdlari() const {
    QStringList adlar;
    for (const auto &[ad, deger] : belgeler_)
        adlar.append(ad);
    return adlar;
}

Json *DemoVeri::kayit(const QString &belgeAdi, const Json &id) {
    return const_cast<Json *>(std::as_const(*this).kayit(belgeAdi, id));
}

const Json *DemoVeri::kayit(const QString &belgeAdi, const Json &id) const {
    const Json &dizi = belge(belgeAdi);
    if (!dizi.is_array())
        return nullptr;
    for (const Json &eleman : dizi) {
        // Values are compared with their JSON types, so the number 5 does not find the text "5".
        if (eleman.is_object() && eleman.contains("id") && eleman["id"] == id)
            return &eleman;
    }
    return nullptr;
}

const Json *DemoVeri::kullaniciEpostayla(const QString &eposta) const {
    // An empty address would otherwise equal an empty stored one.
    if (eposta.isEmpty())
        return nullptr;
    const Json &dizi = belge(QStringLiteral("kullanicilar"));
    if (!dizi.is_array())
        return nullptr;
    for (const Json &eleman : dizi) {
        if (eleman.is_object() &&
            jsonMetni(eleman.value("email", Json())).compare(eposta, Qt::CaseInsensitive) == 0)
            return &eleman;
    }
    return nullptr;
}

// Takes a copy, so the stored user keeps its password.
Json parolasizKullanici(Json kayit) {
    if (kayit.is_object())
        kayit.erase("password");
    return kayit;
}

} // namespace tarvix::demo
