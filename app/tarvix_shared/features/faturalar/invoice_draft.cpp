#include "app/tarvix_shared/features/faturalar/invoice_draft.h"

#include <cmath>
#include <initializer_list>

namespace tarvix {

namespace {

std::string s8(const QString &s) {
    return s.toStdString();
}

// A number, or a text that parses once every "," is a "."; anything else is no value, so the next
// key is tried. "1.234,56" becomes "1.234.56", which does not parse.
std::optional<double> sayiOku(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    if (v.is_string()) {
        QString t = QString::fromStdString(v.get<std::string>()).trimmed();
        t.replace(u',', u'.');
        bool tamam = false;
        const double d = t.toDouble(&tamam);
        if (tamam && std::isfinite(d))
            return d;
    }
    return std::nullopt;
}

std::optional<double> ilkSayi(const Json &m, std::initializer_list<const char *> anahtarlar) {
    if (!m.is_object())
        return std::nullopt;
    for (const char *a : anahtarlar)
        if (const auto it = m.find(a); it != m.end())
            if (const std::optional<double> d = sayiOku(*it))
                return d;
    return std::nullopt;
}

// A text key: its text, empty when missing or null; any other kind makes the preview unreadable.
QString metin(const Json &m, const char *anahtar) {
    const auto it = m.find(anahtar);
    if (it == m.end() || it->is_null())
        return {};
    if (!it->is_string())
        throw InvoicePreviewOkunamadi(std::string("Önizleme okunamadı: ") + anahtar);
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

Json InvoiceLineInput::toJson() const {
    Json j = Json::object();
    j["name"] = s8(name);
    j["qty"] = double(qty);
    j["unit"] = s8(unit);
    j["unitPrice"] = double(unitPrice);
    j["vatRate"] = double(vatRate);
    return j;
}

Json InvoiceDraft::toJson(const std::optional<QString> &previewToken) const {
    Json j = Json::object();
    j["tax_id"] = s8(taxId);
    j["title"] = s8(title);
    j["tax_office"] = s8(taxOffice);
    j["city"] = s8(city);
    j["district"] = s8(district);
    j["address"] = s8(address);
    j["email"] = s8(email);
    j["phone"] = s8(phone);
    j["invoice_date"] = s8(invoiceDate);
    j["note"] = s8(note);
    Json l = Json::array();
    for (const InvoiceLineInput &k : lines)
        l.push_back(k.toJson());
    j["lines"] = std::move(l);
    if (previewToken)
        j["preview_token"] = s8(*previewToken);
    return j;
}

InvoicePreviewLine InvoicePreviewLine::fromJson(const Json &m) {
    InvoicePreviewLine l;
    if (!m.is_object())
        return l;
    l.name = metin(m, "name");
    l.unit = metin(m, "unit");
    l.qty = ilkSayi(m, {"qty", "quantity", "miktar"}).value_or(0);
    l.unitPrice = ilkSayi(m, {"unit_price", "unitPrice", "birim_fiyat"}).value_or(0);
    l.vatRate = ilkSayi(m, {"vat_rate", "vatRate", "kdv_orani"}).value_or(0);
    if (const std::optional<double> t = ilkSayi(m, {"incl_total", "inclTotal", "total", "toplam"})) {
        l.inclTotal = *t;
    } else {
        const double matrah = ilkSayi(m, {"excl_total", "exclTotal", "matrah"}).value_or(l.qty * l.unitPrice);
        const double kdv = ilkSayi(m, {"vat_total", "vatTotal", "vatAmt", "kdv_tutari"})
                               .value_or(matrah * l.vatRate / 100.0);
        l.inclTotal = matrah + kdv;
    }
    return l;
}

InvoicePreview InvoicePreview::fromJson(const Json &m) {
    InvoicePreview p;
    if (!m.is_object())
        return p;
    p.tur = metin(m, "tur");
    p.taxId = metin(m, "tax_id");
    p.title = metin(m, "title");
    p.invoiceDate = metin(m, "invoice_date");
    p.previewToken = metin(m, "preview_token");
    const Json *satirlar = nullptr;
    if (const auto it = m.find("lines"); it != m.end() && !it->is_null())
        satirlar = &*it;
    else if (const auto f = m.find("invoice"); f != m.end() && f->is_object())
        if (const auto fl = f->find("lines"); fl != f->end() && !fl->is_null())
            satirlar = &*fl;
    if (satirlar) {
        if (!satirlar->is_array())
            throw InvoicePreviewOkunamadi("Önizleme okunamadı: lines");
        for (const Json &s : *satirlar)
            if (s.is_object())
                p.lines << InvoicePreviewLine::fromJson(s);
    }
    p.taxExcludedAmount = ilkSayi(m, {"tax_excluded_amount", "total_excl", "matrah"}).value_or(0);
    p.taxAmount = ilkSayi(m, {"tax_amount", "total_vat", "kdv"}).value_or(0);
    p.payableAmount = ilkSayi(m, {"payable_amount", "total", "odenecek"}).value_or(0);
    return p;
}

bool InvoicePreview::kalemToplamiTutuyor() const {
    if (lines.isEmpty())
        return payableAmount == 0;
    double toplam = 0;
    for (const InvoicePreviewLine &l : lines)
        toplam += l.inclTotal;
    const double fark = std::fabs(toplam - payableAmount);
    // A small allowance for the sum's own rounding; a NaN compares false and does not hold.
    return fark <= 0.05 + 1e-9;
}

InvoiceIssueResult InvoiceIssueResult::fromJson(const Json &m) {
    const auto ilk = [&m](std::initializer_list<const char *> anahtarlar) -> QString {
        if (!m.is_object())
            return {};
        for (const char *a : anahtarlar) {
            const auto it = m.find(a);
            if (it == m.end())
                continue;
            if (it->is_string()) {
                const QString t = QString::fromStdString(it->get<std::string>()).trimmed();
                if (!t.isEmpty())
                    return t;
            } else if (it->is_number_integer()) {
                return QString::number(it->get<qint64>());
            } else if (it->is_number()) {
                return QString::number(it->get<double>(), 'g', 17);
            }
        }
        return {};
    };
    InvoiceIssueResult r;
    r.uuid = ilk({"invoice_uuid", "uuid"});
    r.invoiceNumber = ilk({"invoice_id", "invoice_number", "invoiceNumber", "id"});
    r.tur = ilk({"tur", "type"});
    return r;
}

} // namespace tarvix
