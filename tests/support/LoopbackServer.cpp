/*
 * Takes posted forms apart by hand, so that the order of the fields and repeated names survive,
 * and records them for the test to read. The handlers run on the server's threads while the test
 * asks for the list, so both sides take the same mutex, and the test gets copies.
 */
#include "support/LoopbackServer.h"

#include <algorithm>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Undoes form escaping: '+' is a space, "%XX" a byte.
std::string FormUnescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // A '%' without two hex digits after it stays as it is. "%41" gives 4 * 16 + 1 = 65,
            // an 'A'.
            plain += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            plain += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::vector<std::pair<std::string, std::string>> ParseForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        // The min calls turn "not found" into the end of the text, which keeps substr and
        // remove_prefix in range. "a=b=c&d" gives a with "b=c", and d with an empty value. Escapes
        // are undone after the split, so an escaped '&' does not end a field.
        const size_t end = std::min(body.find('&'), body.size());
        const std::string_view field = body.substr(0, end);
        const size_t equals = std::min(field.find('='), field.size());
        fields.emplace_back(FormUnescape(field.substr(0, equals)),
                            FormUnescape(field.substr(std::min(equals + 1, field.size()))));
        body.remove_prefix(std::min(end + 1, body.size()));
    }
    return fields;
}

} // namespace

std::vector<std::string> PostedForm::Names() const {
    std::vector<std::string> names;
    names.reserve(fields.size());
    for (const auto& field : fields) names.push_back(field.first);
    return names;
}

std::string PostedForm::Value(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &std::pair<std::string, std::string>::first);
    return found == fields.end() ? std::string() : found->second;
}

// Tells a field that was posted empty from one that is absent, which Value cannot.
bool PostedForm::Has(std::string_view name) const {
    return std::ranges::find(fields, name, &std::pair<std::string, std::string>::first) != fields.end();
}

void LoopbackServer::ServeForms(const std::string& path, std::function<FormReply(const PostedForm&)> reply) {
    http.Post(path, [this, reply](const httplib::Request& request, httplib::Response& response) {
        // A body of another content type is still recorded, with no fields.
        PostedForm form{request.path, {}};
        if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
            form.fields = ParseForm(request.body);
        }
        {
            const std::scoped_lock lock(formsMutex_);
            forms_.push_back(form);
        }
        // Called after the lock is released, so a reply may itself ask for Posted, and a delay
        // does not hold up other forms.
        const FormReply answer = reply(form);
        Nap(answer.delay);
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    });
}

std::vector<PostedForm> LoopbackServer::Posted() const {
    const std::scoped_lock lock(formsMutex_);
    return forms_;
}

size_t LoopbackServer::PostedCount() const {
    const std::scoped_lock lock(formsMutex_);
    return forms_.size();
}
